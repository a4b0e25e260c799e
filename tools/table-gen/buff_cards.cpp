// The buff cards: eighteen for each hero, numbered from "1" hero after hero, and their six collections.

#include <algorithm>
#include <cctype>

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

// The position in this list is the hero index that CardId multiplies, so a name added anywhere but
// at the end shifts the ids of the cards after it.
constexpr std::string_view kFamilies[] = {"RiZuru",   "DuderUzadu", "JaneSonata", "VoRaziVod", "DoVo",
                                          "MattDion", "Maxim",      "Kirilo",     "Nanki",     "B",
                                          "Withrow",  "Danyang",    "Ivan"};
// The index of a letter raises the chip growth, the maximum level and the collection reward, so
// the order matters as much as the letters.
constexpr std::string_view kGroups = "CBASRU";
constexpr int kCardsPerGroup = 3;
constexpr int kCardsPerHero = kGroups.size() * kCardsPerGroup;
// Rank 9 is the first card of group S, since C, B and A take ranks 0 to 8.
constexpr int kFirstRankWithHealth = 3 * kCardsPerGroup;
constexpr int kMaxEnchantLevel = 5;
constexpr int kDiaPerGroup = 100;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// `rank` counts a hero's cards from 0.
int CardId(int hero, int rank) {
    // Hero 0 has ids 1 to 18 and hero 1 starts at 19. A rank of 18 or more would run into the next
    // hero's ids.
    return hero * kCardsPerHero + rank + 1;
}

/// Quarters are exact in a float, so the sums on the collection popup stay short.
std::string Stat(std::string_view type, double base) {
    return fmt::format(R"({{"stat_type":"{}","base_stat_per":{:g},"base_stat_per_growth":{:g},)"
                       R"("base_enchant_stat_per":25,"base_enchant_stat_per_growth":25}})",
                       type, base, base / 4);
}

std::string Stats(int rank) {
    // Rank 0 gives attack 1 and critical damage 2; rank 9 gives 10 and 20, with hp 10 as a third
    // stat.
    const double base = rank + 1;
    std::string stats = Stat("attack", base) + "," + Stat("critical_damage", 2 * base);
    if (rank >= kFirstRankWithHealth) {
        stats += "," + Stat("hp", base);
    }
    return fmt::format(R"({{"stat_group":[{}]}})", stats);
}

void WriteCards(TableWriter& table) {
    for (int hero = 0; hero < std::ssize(kFamilies); ++hero) {
        for (int rank = 0; rank < kCardsPerHero; ++rank) {
            const int group = rank / kCardsPerGroup;
            // The group's letter is repeated one to three times: rank 10 falls in group 3 with
            // remainder 1, so its grade is "SS".
            const std::string grade(rank % kCardsPerGroup + 1, kGroups[group]);
            // A hero's last card gets an empty target_upgrade, which keeps the chain of upgrades
            // from crossing into the next hero's cards.
            table.Add({
                {"id", CardId(hero, rank)},
                {"name_text_id", "name_buff_card_" + Lower(grade.substr(0, 1))},
                {"grade", grade},
                {"stat_json", Stats(rank)},
                {"controller_name", fmt::format("{}_", kFamilies[hero])},
                {"chip_id", "chip_" + Lower(kFamilies[hero])},
                {"base_chip", 2 + rank},
                {"base_chip_growth", 1 + group},
                {"is_base_card", rank == 0 ? 1 : 0},
                {"max_level", 20 + 4 * group},
                {"max_enchant_level", kMaxEnchantLevel},
                {"target_upgrade", rank + 1 < kCardsPerHero ? std::to_string(CardId(hero, rank + 1)) : ""},
            });
        }
    }
}

void WriteCollections(TableWriter& table) {
    for (int hero = 0; hero < std::ssize(kFamilies); ++hero) {
        for (int group = 0; group < std::ssize(kGroups); ++group) {
            // Consecutive ranks have consecutive ids, so the first is enough: hero 1, group 3
            // gives 28, 29 and 30. The shift below doubles the reward with each group, from 100
            // for C to 3200 for U.
            const int first = CardId(hero, group * kCardsPerGroup);
            table.Add({
                {"id", fmt::format("{}_{}", kFamilies[hero], kGroups[group])},
                {"controller_name", fmt::format("{}_", kFamilies[hero])},
                {"collection_grade", kGroups[group]},
                {"card_ids", fmt::format(R"(["{}","{}","{}"])", first, first + 1, first + 2)},
                {"reward_type", "currency"},
                {"reward_value", "dia"},
                {"reward_amount", kDiaPerGroup << group},
            });
        }
    }
}

const GeneratedTable kCards("CharacterCard/cards.csv", WriteCards);
const GeneratedTable kCollections("CharacterCardCollection/cards.csv", WriteCollections);

}  // namespace
}  // namespace asteron::tablegen
