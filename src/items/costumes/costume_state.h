#pragma once

#include <string>
#include <vector>

#include "core/rules/item_costs.h"
#include "core/schema/rows/costumes.h"
#include "core/store/row.h"

namespace asteron {

struct PlayerCharacterData;

/// The costumes of a hero, such as "DoVo_", in table order.
std::vector<Row<Costume>> CostumesOf(const std::string& toggleKey);

/// A growth option as the player reads it.
std::string GrowthText(const CostumeGrowthProbData& option);
/// The odds of the growth options, as rich text.
std::string GrowthOddsText();

/// What the player has of one costume, and can do with it.
struct CostumeState {
    /// The hero's costume whose id holds `index`, counted from 1; without one, `selCostumeData` is none.
    static CostumeState Of(const std::string& toggleKey, int index);

    /// 1 while the player has no row of it.
    int Level() const { return pCostumeData ? pCostumeData->level : 1; }
    bool IsMaxLv() const { return isHaving && Level() >= selCostumeData->max_level; }
    /// A hero that names no costume wears the look of its grade, which this writes into its row.
    bool IsEquip() const;

    /// The levels of the long step: ten, or what is left.
    int LevelUp() const;
    /// Nothing for a costume that cannot grow.
    CommonUtil::CostumeCost Cost(int levels) const;
    bool CanLevelUp(int levels) const;

    /// None before the first roll, and for an id that the table lacks.
    Row<CostumeGrowthProbData> GrowthOption() const;
    bool HasTopGrowth() const;

    Row<Costume> selCostumeData;
    Row<PlayerCostumeData> pCostumeData;
    Row<PlayerCharacterData> pCharData;
    bool isBaseCostume = false;
    /// Owned and, if it is a base costume, reached by its hero's grade.
    bool isHaving = false;
};

}  // namespace asteron
