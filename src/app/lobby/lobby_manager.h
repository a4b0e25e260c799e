#pragma once

#include <map>
#include <string>

#include "engine/component.h"

namespace asteron {

class CanvasGroup;
class LobbyCircleCharacterInfo;
class Text;

/// The controller of the scene "Lobby", the older hub beside the main battle.
class LobbyManager : public Component {
    COMPONENT(LobbyManager, Component);

public:
    /// None outside the lobby.
    static inline Ref<LobbyManager> instance;

    /// Slides in the large figure of that `CharacterData` id, unless it is the one shown.
    void ShowSpineCharacter(const std::string& characterId);
    void RefreshWealth();
    void SetCurtainOnOff(bool isOnOff, Action callback = {});
    void SceneChange(const std::string& sceneName);

private:
    void Awake() override { instance = this; }
    void Start() override;

    void OnBattleButtonClick();
    void OnStoryClick();
    void OnPvPClick();
    void OnHeroUpgradeClick();
    void OnInventoryClick() { ShowInDevelopment(); }
    void OnShopClick() { ShowInDevelopment(); }
    void OnSettingClick() { ShowInDevelopment(); }
    void OnMailClick() { ShowInDevelopment(); }
    static void ShowInDevelopment();
    Routine CoBattleButtonClick();

    Ref<CanvasGroup> curtainCanvasGroup;
    Ref<Text> gemText;
    Ref<Text> goldText;
    Ref<LobbyCircleCharacterInfo> defaultCircleCharacterInfo;
    Ref<Node> spineParentTr;
    std::string showingCharacterId;
    std::map<std::string, Ref<LobbyCircleCharacterInfo>> ownedChaDic;
};

}  // namespace asteron
