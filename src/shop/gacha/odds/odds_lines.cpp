/*
 * Turns the odds rows into display texts. The chip, pet and equipment functions return whole lines
 * for a table, the name first and the chances after it, while `BoxOdds` keeps the chances as
 * numbers so that it can sum and sort them. Chip and pet chances are stored in percent and printed
 * as they are; equipment chances are fractions and are multiplied by 100 first.
 */
#include "shop/gacha/odds/odds_lines.h"

#include <algorithm>

#include "base/format.h"
#include "base/ordered_map.h"
#include "core/rules/gacha_rules.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"

namespace asteron::Gacha {
namespace {

// `PetOddsLines` matches these labels to rows by position alone, so their order must be that of
// the rows.
constexpr std::string_view kPieceLabels[] = {"C 등급 펫 조각", "B 등급 펫 조각", "A 등급 펫 조각",
                                             "S 등급 펫 조각", "R 등급 펫 조각", "U 등급 펫 조각"};
constexpr std::string_view kMarbleLabels[] = {"S 등급 구슬", "R 등급 구슬", "U 등급 구슬"};
constexpr size_t kPiecesPerGrade = 10;

std::vector<Row<GachaProbData>> OddsOf(std::string_view gachaKey) {
    return RowsWhere<GachaProbData>([&](const GachaProbData& line) { return line.key == gachaKey; });
}

/// These odds are fractions.
std::string EquipChanceText(const Row<EquipGachaProbData>& odds) {
    // A missing row and a chance of zero both give a dash. A chance of 0.0125 gives "1.25%".
    return odds && odds->prob > 0 ? Format("{0:0.####}%", odds->prob * 100) : "-";
}

template <class Item>
void AddByGrade(OrderedMap<std::string, ProbStruct>& entries, const RandomBoxProbData& content) {
    // Contents of the same grade add up: two S items at 1.5 and 2 become one S line at 3.5.
    // Contents whose item has no row are left out of the sum.
    if (const auto item = FindRow<Item>(content.reward_value)) {
        entries[item->grade].prob += content.prob;
        entries[item->grade].show_text = item->grade;
    }
}

}  // namespace

std::string PercentText(float percent) {
    return Format("{0}%", percent);
}

std::vector<OddsLine> ChipOddsLines() {
    std::vector<OddsLine> lines;
    for (const auto& odds : OddsOf("chip_gacha_id")) {
        const auto chip = FindRow<ChipData>(odds->item_id);
        const auto hero = chip && !chip->char_base.empty() ? FindRow<CharacterData>(chip->char_base.front()) : nullptr;
        // With a hero, the line bears the hero's name. Without a chip row, the item id itself
        // serves as the text key. A chip that has a row but no hero gets no line.
        if (hero || !chip) {
            lines.push_back({ToText(hero ? hero->name_text_id : odds->item_id), PercentText(odds->prob)});
        }
    }
    return lines;
}

// The table lists ten equally likely pieces for each grade, and ends with the marbles.
std::vector<OddsLine> PetOddsLines() {
    const auto odds = OddsOf("pet_gacha_id");
    // With fewer rows than marble labels, the unsigned subtraction below would wrap around to a
    // huge number.
    if (odds.size() < std::size(kMarbleLabels)) {
        return {};
    }
    const size_t pieces = odds.size() - std::size(kMarbleLabels);
    std::vector<OddsLine> lines;
    for (size_t grade = 0; grade < std::size(kPieceLabels) && grade * kPiecesPerGrade < pieces; ++grade) {
        // The first piece of each ten stands for its grade. With 63 rows there are 60 pieces;
        // grade 2 reads row 20, and a chance of 0.5 there is shown as 5%. The marbles then take
        // rows 60 to 62.
        const float percent = odds[grade * kPiecesPerGrade]->prob * kPiecesPerGrade;
        lines.push_back({std::string(kPieceLabels[grade]), PercentText(percent)});
    }
    for (size_t grade = 0; grade < std::size(kMarbleLabels); ++grade) {
        lines.push_back({std::string(kMarbleLabels[grade]), PercentText(odds[pieces + grade]->prob)});
    }
    return lines;
}

// Has one cell for the grade and one for each level, the same columns as the lines of
// `EquipOddsLines`.
OddsLine EquipOddsHeader() {
    OddsLine header{"등급"};
    for (int level = 1; level <= kEquipOddsLevels; ++level) {
        header.push_back(Format("Lv.{0} 확률", level));
    }
    return header;
}

std::vector<OddsLine> EquipOddsLines() {
    std::vector<OddsLine> lines;
    for (int grade = 0; grade < kEquipGrades; ++grade) {
        // Level 1 decides whether a grade gets a line and what it is called; later levels without
        // a row just show a dash.
        const auto first = EquipOdds(ClientStore(), 1, grade);
        if (!first) {
            continue;
        }
        OddsLine& line = lines.emplace_back();
        line.push_back(first->item_grade == kExclusiveGrade ? "전용장비 L" : first->item_grade);
        for (int level = 1; level <= kEquipOddsLevels; ++level) {
            line.push_back(EquipChanceText(EquipOdds(ClientStore(), level, grade)));
        }
    }
    return lines;
}

std::optional<std::vector<ProbStruct>> BoxOdds(std::string_view boxKey) {
    const auto contents = RowsWhere<RandomBoxProbData>([&](const auto& content) { return content.key == boxKey; });
    if (contents.empty()) {
        return std::nullopt;
    }
    // The first content sets the kind for the whole box, which is why an empty box has to be
    // turned away before this.
    const E::ItemType kind = contents.front()->reward_type;
    OrderedMap<std::string, ProbStruct> entries;
    for (const auto& content : contents) {
        if (kind == E::ItemType::equip) {
            AddByGrade<EquipData>(entries, *content);
        } else if (kind == E::ItemType::card) {
            AddByGrade<CharacterCardData>(entries, *content);
        } else {
            entries[ToString(content->prob)] = {content->prob,
                                                ExtensionContainer::ToShortString(content->reward_amount)};
        }
    }
    std::vector<ProbStruct> lines = entries.Values();
    // Being stable, the sort leaves entries with equal chances in the order in which the map gave
    // them.
    std::ranges::stable_sort(lines, std::greater(), &ProbStruct::prob);
    return lines;
}

}  // namespace asteron::Gacha
