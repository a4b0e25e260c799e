/*
 * Shows the odds of one kind of gacha as a table, or a single descriptive text for relics. `Open`
 * creates the popup and hands the type to `Apply`, which switches the matching parts on and asks
 * the odds functions for ready-made lines. `AddRows` then turns each line into a `GachaTableInfo`
 * under `listRoot`.
 */
#include "shop/gacha/odds/gacha_table_popup.h"

#include <algorithm>

#include "core/store/rows.h"
#include "engine/canvas/arrangement.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/popups/popup_container.h"

namespace asteron {

/// One row of the table.
class GachaTableInfo : public Component {
    COMPONENT(GachaTableInfo, Component);

public:
    /// `isBase` hides the first column.
    void Apply(bool isBase, const Gacha::OddsLine& args) {
        SetActiveMain(!isBase);
        // Stops at the shorter of the two: texts beyond the last column are dropped, and columns
        // without a text keep what the prefab shows.
        for (size_t i = 0; i < std::min(unitText.size(), args.size()); ++i) {
            SetTextUnit(i, args[i]);
        }
    }

private:
    // `at` throws when the list is empty, so a row layout needs at least one column.
    void SetActiveMain(bool isActive) { unitText.at(0)->SetActive(isActive); }
    void SetTextUnit(size_t index, const std::string& text) { unitText.at(index)->SetText(text); }

    std::vector<Ref<Text>> unitText;
};

DESCRIBE(GachaTableInfo) {
    FIELDS(unitText);
}

DESCRIBE(GachaTablePopup) {
    FIELDS(listRoot, equipHeader, equipInfo, relicText, equipRowPrefab, pairRowPrefab);
}

Ref<GachaTablePopup> GachaTablePopup::Open(E::ItemType gachaType) {
    const auto popup = PopupContainer::CreatePopup<GachaTablePopup>();
    popup->Apply(gachaType);
    return popup;
}

void GachaTablePopup::Apply(E::ItemType gachaType) {
    equipInfo->SetActive(gachaType == E::ItemType::equip);
    equipHeader->SetActive(gachaType == E::ItemType::equip);
    relicText->SetActive(gachaType == E::ItemType::relic);
    if (gachaType == E::ItemType::chip) {
        AddRows(pairRowPrefab, Gacha::ChipOddsLines());
    } else if (gachaType == E::ItemType::equip) {
        equipHeader->Apply(/*isBase=*/false, Gacha::EquipOddsHeader());
        AddRows(equipRowPrefab, Gacha::EquipOddsLines());
    } else if (gachaType == E::ItemType::relic) {
        relicText->SetText(ToText("text_relic_prob_desc"));
    } else if (gachaType == E::ItemType::pet) {
        AddRows(pairRowPrefab, Gacha::PetOddsLines());
    }
}

// Rows are only ever appended, so a popup is meant to be filled once. The layout is rebuilt a
// single time, after the last row is in.
void GachaTablePopup::AddRows(const Prefab& rowPrefab, const std::vector<Gacha::OddsLine>& lines) {
    for (const Gacha::OddsLine& line : lines) {
        rowPrefab.Instantiate<GachaTableInfo>(listRoot)->Apply(/*isBase=*/false, line);
    }
    Arrangement::Rebuild(listRoot);
}

}  // namespace asteron
