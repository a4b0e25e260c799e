/*
 * Writes the table of jobs that pay gold at intervals. A job's place in the list sets its id, its
 * interval and its price, while its stage sets how much gold it yields.
 */
#include <cmath>
#include <iterator>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

constexpr int kMaxLevel = 20;
constexpr int kSecondsPerRank = 3;
constexpr double kFirstPrice = 2;
// The price doubles with each job, from 2 for the first to 1048576 for the twentieth.
constexpr double kPriceGrowth = 2;
/// A mastered job earns a kill's gold in this many seconds, about as much as fighting on its stage.
constexpr double kSecondsPerKill = 2;

struct Job {
    const char* name;
    int stage;
};

constexpr Job kJobs[] = {
    {"flyers", 5},   {"store", 8},      {"cafe", 12},    {"delivery", 18},  {"bakery", 25},
    {"florist", 33}, {"cinema", 45},    {"parcels", 60}, {"lifeguard", 75}, {"mascot", 90},
    {"tutor", 110},  {"busking", 130},  {"chef", 155},   {"model", 180},    {"streamer", 210},
    {"actor", 240},  {"producer", 270}, {"pilot", 300},  {"treasure", 340}, {"astronaut", 380},
};

void WriteJobs(TableWriter& table) {
    for (int rank = 0; rank < std::ssize(kJobs); ++rank) {
        const Job& job = kJobs[rank];
        const int seconds = kSecondsPerRank * (rank + 1);
        // This is one level's part of a mastered job's pay, written as both base and growth. For
        // flyers, stage 5 gives 12000 gold a kill; times 3 seconds, over 2 and over 20 levels,
        // that makes 900.
        const std::string gold = BigAmount(DifficultyAt(job.stage).killGold * seconds / kSecondsPerKill / kMaxLevel);
        table.Add({
            {"id", rank},
            {"name_text", fmt::format("name_job_{}", job.name)},
            {"icon_name", fmt::format("icon_job_{}", job.name)},
            {"type", "gold"},
            {"max_lv", kMaxLevel},
            {"get_time", seconds},
            {"up_albacoin", BigAmount(kFirstPrice * std::pow(kPriceGrowth, rank))},
            {"get_gold", gold},
            {"get_gold_growth", gold},
        });
    }
}

const GeneratedTable kJobTable("Quest.csv", WriteJobs);

}  // namespace
}  // namespace asteron::tablegen
