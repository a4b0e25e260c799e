// The lab's slots and the outcomes of a roll.

#include <algorithm>

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

constexpr int kSlots = 76;
constexpr int kSlotsAtFirst = 4;
constexpr int kFirstStage = 100100;
constexpr int kStagesPerSlot = 4;

struct Grade {
    std::string_view name;
    double strength;
    /// Of all its effects together, in percent.
    double prob;
};

constexpr Grade kGrades[] = {{"U", 10, 0.08}, {"R", 5, 0.4}, {"A", 2, 9.52}, {"B", 1, 30}, {"C", 0.5, 60}};

/// The fewer heroes an effect reaches, the more it weighs.
struct Effect {
    std::string_view type;
    double weight;
};

constexpr Effect kEffects[] = {
    {"all_final_damage", 1},    {"water_final_damage", 2},  {"fire_final_damage", 2},
    {"nature_final_damage", 2}, {"RiZuru_final_damage", 3}, {"all_hp", 4},
    {"all_crit_damage", 4},     {"RiZuru_crit_damage", 12},
};

/// Every U effect also raises the critical damage of all heroes by this much.
constexpr int kUniqueExtra = 20;

void WriteSlots(TableWriter& table) {
    for (int slot = 0; slot < kSlots; ++slot) {
        table.Add(
            {{"id", slot}, {"unlock_stage", kFirstStage + kStagesPerSlot * std::max(0, slot + 1 - kSlotsAtFirst)}});
    }
}

void WriteOutcomes(TableWriter& table) {
    int id = 0;
    for (const Grade& grade : kGrades) {
        const bool isUnique = grade.name == "U";
        for (const Effect& effect : kEffects) {
            table.Add({
                {"id", ++id},
                {"grade", grade.name},
                {"ample_stat_type", effect.type},
                {"ample_stat_value", grade.strength * effect.weight},
                {"ample_stat_type_2", isUnique ? "all_crit_damage" : ""},
                {"ample_stat_value_2", isUnique ? kUniqueExtra : 0},
                {"text_id", fmt::format("desc_ample_{}{}", effect.type, isUnique ? "_unique" : "")},
                {"prob", grade.prob / std::size(kEffects)},
            });
        }
    }
}

const GeneratedTable kLabSlots("AmpleLabInfo/lab.csv", WriteSlots);
const GeneratedTable kLabOutcomes("AmpleLabProb/lab.csv", WriteOutcomes);

}  // namespace
}  // namespace asteron::tablegen
