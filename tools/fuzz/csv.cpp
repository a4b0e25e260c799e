// No text makes a CSV reader fail, and no record of a table does worse than be left out.
#include <cstdint>
#include <string>

#include "base/log.h"
#include "core/schema/rows/battle.h"
#include "core/tables/csv_reader.h"
#include "core/tables/table_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace asteron;
    Log::SetPrintedLevel(Log::Level::Exception);
    const std::string text(reinterpret_cast<const char*>(data), size);

    CSVReader::ReadText(text);
    DataStore store;
    const std::string header = "-\n-\n-\n-\n-\nid,reward_dia,map_anchor_pos,enemy_gold,enemy_gold_growth,max_wave\n";
    LoadTable(store, RowTypeOf<StageData>(), header + text);
    return 0;
}
