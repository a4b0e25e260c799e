#pragma once

#include <string>

#include "battle/assets/figure_prefab.h"
#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class GlobalButtonView;
struct PlayerCharacterData;

/// One slot of a team; its layout is "Widgets/Heroes/TeamSlot", 240 × 300. Its owner decides all that it shows.
class TeamSettingCharacterView : public Component {
    COMPONENT(TeamSettingCharacterView, Component);

public:
    /// Puts a hero in, with the figure and the remove button; none empties the slot and shows the silhouette.
    TeamSettingCharacterView& SetHero(const Row<PlayerCharacterData>& hero);

    /// Replaces the figure; the template already wears the costume.
    TeamSettingCharacterView& SetSpine(const FigurePrefab& prefab);

    TeamSettingCharacterView& SetIndex(int index);
    TeamSettingCharacterView& SetPlayerCharacterData(Row<PlayerCharacterData> hero);
    TeamSettingCharacterView& SetActiveUnselectButton(bool isActive);
    TeamSettingCharacterView& SetActiveAddCharacterButton(bool isActive);
    TeamSettingCharacterView& SetActiveSilhouette(bool isActive);
    TeamSettingCharacterView& SetActiveCurrencyView(bool isActive);
    TeamSettingCharacterView& SetActiveArrowObj(bool isActive);
    TeamSettingCharacterView& SetTextAddCharacterCost(const std::string& text);
    TeamSettingCharacterView& SetOnUnselect(Action action);
    TeamSettingCharacterView& SetOnAddCharacter(const Action& action);

    /// Whether the slot is locked.
    bool IsActiveAddCharacterButton() const { return addCharacterButtonObj && addCharacterButtonObj->IsActiveSelf(); }

    /// Open and without a hero.
    bool IsFree() const { return !playerCharacterData && !IsActiveAddCharacterButton(); }

    void OnUnselectButtonClick();
    void OnAddChacterButtonClick();

    Ref<Node> unselectButtonObj;

    /// The lock over the slot, with the priced and the free button that open it.
    Ref<Node> addCharacterButtonObj;
    Ref<GlobalButtonView> buyButton;
    Ref<GlobalButtonView> addSlotButton;
    Ref<Node> silhouetteObj;
    Ref<Node> arrowObj;
    Ref<Node> spineParentTr;
    Row<PlayerCharacterData> playerCharacterData;

    /// 0 for the first slot.
    int Index = 0;
    Action onAddCharacter;
    Action onUnselect;
};

}  // namespace asteron
