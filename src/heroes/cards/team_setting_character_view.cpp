/*
 * Shows one team slot as its owner tells it. SetHero chains the setters that make a slot filled or
 * empty, and others handle the lock, the price and the arrow. Whether a slot is free is not
 * stored: IsFree works it out from the hero row and the visibility of the lock, so the setters of
 * those two also change the slot's state.
 */
#include "heroes/cards/team_setting_character_view.h"

#include "battle/assets/character_prefab_container.h"
#include "engine/animation/figure.h"
#include "engine/layout/describe.h"
#include "heroes/cards/figure_entrance.h"
#include "ui/ui_util.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

DESCRIBE(TeamSettingCharacterView) {
    FIELDS(unselectButtonObj, silhouetteObj, spineParentTr);
    OPTIONAL_FIELDS(addCharacterButtonObj, buyButton, addSlotButton, arrowObj);
    HANDLERS(OnUnselectButtonClick, OnAddChacterButtonClick);
}

TeamSettingCharacterView& TeamSettingCharacterView::SetHero(const Row<PlayerCharacterData>& hero) {
    using namespace CharacterPrefabContainer;
    // An empty row hides the remove button, shows the silhouette and passes an empty template,
    // which makes SlideInFigure take the old figure away.
    return SetPlayerCharacterData(hero)
        .SetActiveUnselectButton(static_cast<bool>(hero))
        .SetActiveSilhouette(!hero)
        .SetSpine(hero ? GetSpinePrefab(*hero, PrefabType::UI) : FigurePrefab());
}

TeamSettingCharacterView& TeamSettingCharacterView::SetSpine(const FigurePrefab& prefab) {
    SlideInFigure(spineParentTr, prefab);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetIndex(int index) {
    Index = index;
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetPlayerCharacterData(Row<PlayerCharacterData> hero) {
    playerCharacterData = std::move(hero);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetActiveUnselectButton(bool isActive) {
    unselectButtonObj->SetActive(isActive);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetActiveAddCharacterButton(bool isActive) {
    // IsActiveAddCharacterButton reads this visibility back, so hiding the lock opens the slot.
    UIUtil::SetActive(addCharacterButtonObj, isActive);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetActiveSilhouette(bool isActive) {
    silhouetteObj->SetActive(isActive);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetActiveCurrencyView(bool isActive) {
    // The two buttons take opposite states: the priced one shows for true, the free one for false.
    UIUtil::SetActive(buyButton, isActive);
    UIUtil::SetActive(addSlotButton, !isActive);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetActiveArrowObj(bool isActive) {
    UIUtil::SetActive(arrowObj, isActive);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetTextAddCharacterCost(const std::string& text) {
    if (buyButton) {
        buyButton->SetTextCurrency(text);
    }
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetOnUnselect(Action action) {
    onUnselect = std::move(action);
    return *this;
}

TeamSettingCharacterView& TeamSettingCharacterView::SetOnAddCharacter(const Action& action) {
    // Both buttons get the action or neither does, as a layout may lack them.
    if (buyButton && addSlotButton) {
        buyButton->SetOnClick(action);
        addSlotButton->SetOnClick(action);
    }
    return *this;
}

void TeamSettingCharacterView::OnUnselectButtonClick() {
    // The copy survives a SetOnUnselect made from within the action.
    if (const Action action = onUnselect) {
        action();
    }
}

void TeamSettingCharacterView::OnAddChacterButtonClick() {
    if (const Action action = onAddCharacter) {
        action();
    }
}

}  // namespace asteron
