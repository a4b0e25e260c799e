/*
 * Draws one buff group of the gold land as a row. Refresh stores the group and the team, resets
 * the row with Clear, lets GoldLand::Match judge the conditions, and paints one ItemUnit for a
 * hero or attribute cell it returns. The row's verdict stays in isActive beside the stored
 * dataStruct, and the lobby reads both afterwards to find the group that applies. Refresh
 * therefore has to run before those fields mean anything for the current team.
 */
#include "modes/gold_land/gold_land_buff_item_ui.h"

#include "base/format.h"
#include "core/rules/gold_land_buffs.h"
#include "core/rules/heroes.h"
#include "core/store/data_store.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"

namespace asteron {

using Cell = GoldLand::ConditionCell;

DESCRIBE(GoldLandBuffItemUI::ItemUnit) {
    FIELDS(sprite_AttributeBG, sprite_Attribute, sprite_CharAttributeBG, sprite_CharIcon);
}

void GoldLandBuffItemUI::ItemUnit::SetActiveCharIcon(bool isActive) {
    sprite_CharAttributeBG->SetActive(isActive);
    sprite_CharIcon->SetActive(isActive);
}

void GoldLandBuffItemUI::ItemUnit::SetActiveAttribute(bool isActive) {
    sprite_AttributeBG->SetActive(isActive);
    sprite_Attribute->SetActive(isActive);
}

// Touches just the circle, so it must follow SetActiveAttribute(true), which switches the circle
// on together with the icon and would undo an unmet state.
void GoldLandBuffItemUI::ItemUnit::SetActiveAttributeSelect(bool isActive) {
    sprite_AttributeBG->SetActive(isActive);
}

void GoldLandBuffItemUI::ItemUnit::SetActiveEmpty() {
    SetActiveCharIcon(false);
    SetActiveAttribute(false);
}

void GoldLandBuffItemUI::ItemUnit::SetSpriteCharAttributeBG(Sprite sprite) {
    sprite_CharAttributeBG->SetSprite(sprite);
}

void GoldLandBuffItemUI::ItemUnit::SetSpriteCharIcon(Sprite sprite) {
    sprite_CharIcon->SetSprite(sprite);
}

void GoldLandBuffItemUI::ItemUnit::SetSpriteAttributeBG(Sprite sprite) {
    sprite_AttributeBG->SetSprite(sprite);
}

void GoldLandBuffItemUI::ItemUnit::SetSpriteAttribute(Sprite sprite) {
    sprite_Attribute->SetSprite(sprite);
}

// The icon itself stays visible and changes colour; visibility comes from SetActiveCharIcon(true),
// which has to run first because it also switches the circle on.
void GoldLandBuffItemUI::ItemUnit::SetActiveCharSelect(bool isMet) {
    sprite_CharAttributeBG->SetActive(isMet);
    sprite_CharIcon->SetColor(isMet ? ContentsColor::WHITE : ContentsColor::BUTTON_DISENABLE_X);
}

DESCRIBE(GoldLandBuffItemUI) {
    FIELDS(label_BuffEffectValue, sprite_Select, itemUnits);
}

bool GoldLandBuffItemUI::IsChar(const std::string& value) {
    return GoldLand::IsChar(value);
}

// Without a team the group is stored and nothing is redrawn: isActive, the units and the labels
// keep what the last call left.
void GoldLandBuffItemUI::Refresh(const S::PlayerGoldLandStruct& data, const std::vector<Row<PlayerCharacterData>>* team,
                                 bool isSkip) {
    dataStruct = data;
    if (team == nullptr) {
        return;
    }
    pCharList = *team;
    // The loop below switches parts on but never hides a whole unit, so a unit without a cell this
    // time would keep its old icon if this reset were missing.
    Clear();
    label_BuffEffectValue->SetText(Format("{0}%", data.GoldIncreasePerValue()));
    // Empty conditions are dropped, so the list can be shorter than three and its positions need
    // not match the field numbers: with condition_1 empty, condition_2 lands at index 1.
    for (const std::string& condition : {data.condition_0, data.condition_1, data.condition_2}) {
        if (!condition.empty()) {
            conditions.push_back(condition);
        }
    }

    std::vector<Row<CharacterData>> heroes;
    for (const Row<PlayerCharacterData>& hero : pCharList) {
        heroes.push_back(CommonUtil::GetCharacterData(hero));
    }
    const GoldLand::GroupMatch match = GoldLand::Match(data, heroes, ClientStore());
    for (size_t i = 0; i < match.cells.size() && i < itemUnits.size(); ++i) {
        const Cell& cell = match.cells[i];
        ItemUnit& unit = *itemUnits[i];
        if (cell.kind == Cell::Kind::Hero) {
            unit.SetActiveCharIcon(true);
            unit.SetSpriteCharAttributeBG(CommonUtil::GetCircleAttributeBg(cell.model));
            unit.SetSpriteCharIcon(CommonUtil::GetCircleIcon(cell.model));
            unit.SetActiveCharSelect(cell.isMet);
        } else if (cell.kind == Cell::Kind::Attribute) {
            unit.SetActiveAttribute(true);
            // Without a metBy the circle gets an empty sprite, so no attribute of an earlier team
            // remains in it.
            unit.SetSpriteAttributeBG(cell.metBy ? CommonUtil::GetCircleAttributeBg(cell.metBy) : Sprite());
            unit.SetSpriteAttribute(AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + cell.condition));
            unit.SetActiveAttributeSelect(cell.isMet);
        }
    }
    // The units are already painted here, so a skipped row still shows which conditions the team
    // meets. Its frame, colour and isActive stay as Clear set them.
    if (isSkip) {
        return;
    }
    isActive = match.isMet;
    sprite_Select->SetActive(isActive);
    label_BuffEffectValue->SetColor(isActive ? ContentsColor::GOLDLAND_YELLOW : ContentsColor::GOLDLAND_BLUE);
}

// Resets the verdict and the look, but keeps dataStruct, pCharList and the percentage text.
void GoldLandBuffItemUI::Clear() {
    isActive = false;
    conditions.clear();
    sprite_Select->SetActive(false);
    label_BuffEffectValue->SetColor(ContentsColor::GOLDLAND_BLUE);
    for (const Ref<ItemUnit>& unit : itemUnits) {
        unit->SetActiveEmpty();
    }
}

}  // namespace asteron
