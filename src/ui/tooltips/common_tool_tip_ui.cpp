/*
 * Shows one text in a tooltip, either an item's name or a text from the caller. `Open` has
 * `ToolTipManager` place a copy of the layout, and both forms of `Apply` then go through
 * `ShowName`, which hides the description.
 */
#include "ui/tooltips/common_tool_tip_ui.h"

#include "core/schema/rows/equipment.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/item_icons.h"
#include "ui/tooltips/tool_tip_manager.h"

namespace asteron {

DESCRIBE(CommonToolTipUI) {
    FIELDS(itemNameText, itemDescText);
}

Ref<CommonToolTipUI> CommonToolTipUI::Open(const Ref<Node>& spawnTr) {
    return ToolTipManager::Active<CommonToolTipUI>(spawnTr, Prefab::Load("Widgets/ToolTipText"));
}

void CommonToolTipUI::Apply(const S::DropStruct& dropStruct) {
    if (dropStruct.reward_type != E::ItemType::character_equip) {
        ShowName(ItemName(dropStruct.reward_type, dropStruct.reward_value));
        return;
    }
    // Equipment is named by its own table row, found by key, rather than by `ItemName`. A key
    // without a row gives an empty name.
    const auto equip = FindRowIf<CharacterEquipData>(
        [&](const CharacterEquipData& row) { return row.key == dropStruct.reward_value; });
    ShowName(equip ? ToText(equip->name_text_id) : std::string());
}

void CommonToolTipUI::Apply(const std::string& text, bool bUseTextID, int fontSize, TextAnchor textAnchor) {
    // Without `bUseTextID` the text is shown as it stands.
    ShowName(bUseTextID ? ToText(text, /*isMulLine=*/true) : text);
    UIUtil::SetTextAlignment(itemNameText, textAnchor);
    itemNameText->SetFontSize(fontSize);
}

void CommonToolTipUI::ShowName(const std::string& name) {
    itemNameText->SetText(name);
    itemNameText->SetActive(true);
    itemDescText->SetActive(false);
}

}  // namespace asteron
