// The odds of the four gachas, which the server draws from and the odds screens show.

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

constexpr std::string_view kGradeLetters = "CBASRU";
constexpr std::string_view kGradesInIds = "cbasru";

constexpr std::string_view kHeroes[] = {"rizuru",   "duderuzadu", "janesonata", "vorazivod", "dovo",
                                        "mattdion", "maxim",      "kirilo",     "nanki",     "b",
                                        "withrow",  "danyang",    "ivan"};
constexpr std::string_view kPets[] = {"dog",    "sparrow", "snake",   "pig",   "bee",
                                      "rabbit", "penguin", "fungoid", "eagle", "crow"};
constexpr std::pair<int, int> kRelicRanges[] = {{101, 106}, {201, 206}, {301, 306}, {401, 409}};

// All in percent: of each hero, card grade, relic, pet's piece by grade, and marble.
constexpr double kChipOdds = 6.5;
constexpr double kCardOdds[] = {9, 4.4, 1.6, 0.4, 0.08, 0.02};
constexpr double kRelicOdds = 100.0 / 27;
constexpr double kPieceOdds[] = {5.5, 2.7, 1.2, 0.4, 0.1, 0.02};
constexpr std::pair<std::string_view, double> kMarbleOdds[] = {
    {"s_marble", 0.6}, {"r_marble", 0.15}, {"u_marble", 0.05}};

/// A line for each level: percent of the six grade letters, then of the heroes' own equipment.
constexpr double kEquipOdds[][7] = {
    {80, 18, 2, 0, 0, 0, 0},
    {66, 27, 6.5, 0.5, 0, 0, 0},
    {52, 33, 13, 1.9, 0.1, 0, 0},
    {40, 36, 20, 3.8, 0.2, 0, 0},
    {30, 36, 27, 6.65, 0.3, 0.05, 0},
    {22, 33, 34, 10.5, 0.4, 0.09, 0.01},
    {16, 28, 39, 16.3, 0.55, 0.13, 0.02},
    {11, 23, 42, 23.1, 0.7, 0.17, 0.03},
    {8, 18, 42, 30.8, 0.9, 0.25, 0.05},
};
/// How a letter's odds are shared by its three grades, such as S, SS and SSS.
constexpr double kSharesOfLetter[] = {0.6, 0.3, 0.1};

void WriteOdds(TableWriter& table) {
    int order = 0;
    const auto add = [&](std::string_view key, std::string_view item, double percent) {
        table.Add({{"key", key}, {"item_id", item}, {"prob", percent}, {"order", ++order}});
    };
    for (const std::string_view hero : kHeroes) {
        add("chip_gacha_id", fmt::format("chip_{}", hero), kChipOdds);
    }
    for (size_t grade = 0; grade < kGradesInIds.size(); ++grade) {
        add("chip_gacha_id", fmt::format("gacha_buff_card_{}", kGradesInIds[grade]), kCardOdds[grade]);
    }
    for (const auto& [first, last] : kRelicRanges) {
        for (int relic = first; relic <= last; ++relic) {
            add("relic_gacha_id", std::to_string(relic), kRelicOdds);
        }
    }
    // The odds screen counts on this order: ten pieces of each grade, then the marbles.
    for (size_t grade = 0; grade < kGradesInIds.size(); ++grade) {
        for (const std::string_view pet : kPets) {
            add("pet_gacha_id", fmt::format("pet_{}_piece_{}", pet, kGradesInIds[grade]), kPieceOdds[grade]);
        }
    }
    for (const auto& [marble, percent] : kMarbleOdds) {
        add("pet_gacha_id", marble, percent);
    }
}

void WriteEquipOdds(TableWriter& table) {
    int id = 0;
    for (size_t level = 0; level < std::size(kEquipOdds); ++level) {
        const auto add = [&](const std::string& grade, double percent) {
            table.Add({{"id", id++},
                       {"level", level + 1},
                       {"item_grade", grade},
                       {"prob", fmt::format("{:.6f}", percent / 100)}});
        };
        for (size_t letter = 0; letter < kGradeLetters.size(); ++letter) {
            std::string grade;
            for (const double share : kSharesOfLetter) {
                add(grade += kGradeLetters[letter], kEquipOdds[level][letter] * share);
            }
        }
        add("L", kEquipOdds[level][kGradeLetters.size()]);
    }
}

const GeneratedTable kOddsTable("GachaProb/gacha.csv", WriteOdds);
const GeneratedTable kEquipOddsTable("EquipGachaProb/gacha.csv", WriteEquipOdds);

}  // namespace
}  // namespace asteron::tablegen
