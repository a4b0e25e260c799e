#pragma once

#include <array>
#include <vector>

#include "core/schema/enums.h"
#include "core/store/row.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"
#include "story_pvp/pvp/fight/pvp_team.h"

namespace asteron {

class BasePopup;
class DestinyBuffModuleUI;
class GlobalButtonView;
class Response;
class Text;
struct PlayerCharacterData;

/// The tab on which the player forms the three arena teams, and asks for an opponent.
class TeamFormatView : public Component {
    COMPONENT(TeamFormatView, Component);

public:
    TeamFormatView& SetPopup(const Ref<BasePopup>& host);
    void Init();

private:
    using Hero = Row<PlayerCharacterData>;

    void ListHeroes();
    void SetUpButtons();

    /// Shows the preset as it is stored; changes that were not saved are lost.
    void ShowPvPPreset(int presetNum);
    void SelectCharacter(const Hero& hero);
    void OnSelectedCharacterClick(int index);
    void OnAttackTypeChangeClick(int index);
    /// No hero empties the slot.
    void SetSlot(int index, const Hero& hero);
    void ShowAttackType(int index);
    void MarkChanged();
    void Refresh();

    void SetPvPPreset();
    void SavePreset(Action onStored);
    Routine CoMatching();
    void OpenVersus(const Response& response);

    Ref<BasePopup> popup;
    std::array<Hero, kPvPTeamSize> selectedPlayerCharacterDatas;
    std::array<E::PvPTargetingType, kPvPTeamSize> attackTypes{};
    int curPresetNum = 1;
    bool isChangePresetCharacter = false;
    bool isInit = false;

    std::vector<Ref<GlobalButtonView>> presetButtonViewList;
    Ref<GlobalButtonView> setPresetButtonView;
    Ref<GlobalButtonView> matchButtonView;
    Ref<Node> rectCharacterViewParentRectTr;
    Prefab rectCharacterViewPrefab;
    Ref<Text> totalPowerText;
    std::vector<Ref<Node>> attackTypeButtons;
    std::vector<Ref<Text>> attackTypeTexts;
    std::vector<Ref<Node>> spineParentTrs;
    std::vector<Ref<Node>> silhouetteObjs;
    Ref<DestinyBuffModuleUI> buffModuleUI;
};

}  // namespace asteron
