/*
 * Writes each registered table below the given folder and stops at the first failure with 1; wrong
 * usage returns 2.
 */
#include <cstdio>
#include <exception>

#include "tools/table-gen/table_writer.h"

int main(int argc, char** argv) {
    using namespace asteron::tablegen;
    if (argc != 2) {
        fmt::print(stderr, "usage: table-gen OUTPUT_FOLDER\n");
        return 2;
    }
    for (const GeneratedTable* table : GeneratedTable::All()) {
        try {
            TableWriter writer(std::filesystem::path(argv[1]) / table->file);
            table->write(writer);
            // Closing inside the try block lets an exception thrown here be reported with the
            // table's name.
            writer.Close();
        } catch (const std::exception& error) {
            fmt::print(stderr, "table-gen: {}: {}\n", table->file, error.what());
            return 1;
        }
    }
    return 0;
}
