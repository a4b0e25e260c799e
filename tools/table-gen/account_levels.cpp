#include <cstdint>

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

constexpr int kLastLevel = 500;

/// The experience that leads from this level to the next.
std::int64_t ExpOfLevel(std::int64_t level) {
    return 3 * level * level + 17 * level;
}

void WriteAccountLevels(TableWriter& table) {
    std::int64_t total = 0;
    for (int level = 1; level <= kLastLevel; ++level) {
        table.Add({{"level", level}, {"exp", ExpOfLevel(level)}, {"before_level_total_exp", total}});
        total += ExpOfLevel(level);
    }
}

const GeneratedTable kAccountLevels("PlayerLevel.csv", WriteAccountLevels);

}  // namespace
}  // namespace asteron::tablegen
