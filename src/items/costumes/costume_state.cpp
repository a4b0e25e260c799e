/*
 * Joins the costume table, the player's owned costumes and the hero's row into one CostumeState,
 * and answers what can be done with it. Of does the lookups and settles isHaving and isBaseCostume
 * once; the other methods compute from the rows and the wallet at each call, so they follow rows
 * that are changed in place. The free functions word the growth options and their odds for the
 * player.
 */
#include "items/costumes/costume_state.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "core/rules/hero_family.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"

namespace asteron {
namespace {

// Searches by the costume table's id, not by the id of the owned row.
Row<PlayerCostumeData> FindOwned(const std::string& costumeId) {
    return FindRowIf<PlayerCostumeData>([&](const PlayerCostumeData& row) { return row.costume_id == costumeId; });
}

}  // namespace

std::vector<Row<Costume>> CostumesOf(const std::string& toggleKey) {
    return RowsWhere<Costume>([&](const Costume& row) { return IsOfFamily(row.controller_name, toggleKey); });
}

std::string GrowthText(const CostumeGrowthProbData& option) {
    return Format(ToText(option.stat_text), option.stat_value);
}

std::string GrowthOddsText() {
    const auto options = AllRows<CostumeGrowthProbData>();
    // Starts from a real value, because a start at 0 would stay the minimum for positive options.
    // An empty table yields zeros throughout.
    float least = options.empty() ? 0 : options.front()->stat_value;
    float most = 0;
    float mostOrdinary = 0;
    float ordinaryOdds = 0;
    float topOdds = 0;
    for (const auto& option : options) {
        least = std::min(least, option->stat_value);
        most = std::max(most, option->stat_value);
        // Odds are summed in two groups. If the top value were 20, options of 5, 10 and 20 with
        // odds 45, 45 and 10 would read 5%~10% = 90% and 20% = 10%.
        if (option->stat_value == CommonUtil::kTopCostumeGrowth) {
            topOdds += option->prob;
        } else {
            mostOrdinary = std::max(mostOrdinary, option->stat_value);
            ordinaryOdds += option->prob;
        }
    }
    return Format("확률\n\n<color=#09FF00>{0}%~{1}%증가</color> = {2}% (1/n)\n<color=#09FF00>{3}%증가</color> = {4}%",
                  least, mostOrdinary, ordinaryOdds, most, topOdds);
}

CostumeState CostumeState::Of(const std::string& toggleKey, int index) {
    const auto costumes = CostumesOf(toggleKey);
    const auto found =
        std::ranges::find_if(costumes, [&](const auto& row) { return Contains(row->id, std::to_string(index)); });
    if (found == costumes.end()) {
        // The empty state has isHaving false, which keeps IsMaxLv, Cost and CanLevelUp from
        // reaching for the missing costume. LevelUp has no such guard and needs selCostumeData.
        return {};
    }
    CostumeState state;
    state.selCostumeData = *found;
    state.pCostumeData = FindOwned((*found)->id);
    state.pCharData = NetDataUtil::GetPlayerCharacterDataByController(toggleKey);
    state.isBaseCostume = (*found)->base_costume == 1;
    // A base costume needs its owned row and the grade: number 3 stays locked for a hero of grade
    // 2 even if the row exists. Any other costume needs the row alone.
    const bool hasGrade = state.pCharData && CommonUtil::GetCharacterData(state.pCharData)->grade >= index;
    state.isHaving = state.pCostumeData && (!state.isBaseCostume || hasGrade);
    return state;
}

bool CostumeState::IsEquip() const {
    if (!isHaving || !pCharData) {
        return false;
    }
    // Fills the gap with the id of the owned row, as the comparison below works on those ids. If
    // the player does not own that look, the field stays empty.
    if (pCharData->costume_id.empty()) {
        if (const auto look = FindOwned(CommonUtil::GetCharacterData(pCharData)->anim_controller_name)) {
            pCharData->costume_id = look->id;
        }
    }
    return pCharData->costume_id == pCostumeData->id;
}

int CostumeState::LevelUp() const {
    // At level 95 of 100 this gives 5, and at the maximum 0.
    return std::min(CommonUtil::kCostumeLevelStep, selCostumeData->max_level - Level());
}

CommonUtil::CostumeCost CostumeState::Cost(int levels) const {
    return isHaving && !IsMaxLv() ? CommonUtil::GetCostumeLevelUpCost(Level(), levels) : CommonUtil::CostumeCost();
}

bool CostumeState::CanLevelUp(int levels) const {
    const CommonUtil::CostumeCost cost = Cost(levels);
    // Ownership and maximum level are tested again here because Cost is empty in those cases, and
    // any wallet would cover it.
    return isHaving && !IsMaxLv() && PlayerInfo()->skein >= cost.skein && PlayerInfo()->dia >= cost.dia;
}

Row<CostumeGrowthProbData> CostumeState::GrowthOption() const {
    return pCostumeData ? FindRow<CostumeGrowthProbData>(pCostumeData->growth_id) : Row<CostumeGrowthProbData>();
}

bool CostumeState::HasTopGrowth() const {
    const auto option = GrowthOption();
    // Without an option the answer is false, so the first roll is not held back.
    return option && option->stat_value >= CommonUtil::kTopCostumeGrowth;
}

}  // namespace asteron
