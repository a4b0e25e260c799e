#pragma once

#include <string>
#include <vector>

#include "battle/mode_controller.h"
#include "core/schema/records/items.h"

namespace asteron {

class SideRewardPopup;
class SoloSceneUI;

/// What the scenes of the rush tower, the deal rank, the gold land and the collect event do alike: they run at one and
/// a half times the speed, open behind a curtain, fight against a countdown, end once, and lead back to their lobby.
/// The scene's top node uses `Widgets/Modes/SoloScene`, and carries the controller and its `SoloSceneUI`.
class SoloModeController : public ModeController {
    COMPONENT(SoloModeController, ModeController);

public:
    bool IsGameOver() const override { return isGameOver; }
    void SetIsGameOver(bool value) { isGameOver = value; }

    void SceneChange(const std::string& sceneName) override;

    /// Ends the fight without a word to the server, and returns to the main battle.
    void OnBackClick();
    void OnDebugSpClick();

    /// Sets the end flag and stops both sides. False when the fight had ended already, so that only one ending runs.
    bool EndFight();

    /// The popup of a lost fight with its way out, after "재도전" when a scene to reload is named.
    void OpenLossPopup(const std::string& titleImage = "txt_gameover", const std::string& retryScene = {});

protected:
    /// An override calls this first, and then makes its pools and looks up its rows.
    void Awake() override;
    /// `ShowStageInfo`, the curtain, and then `StartBattle`.
    void Start() override;
    void OnDestroy() override;

    /// Fills the view before the curtain opens.
    virtual void ShowStageInfo() = 0;
    /// Fields both sides and starts the timer, at the moment that the view's opening chooses.
    virtual void BeginFight() = 0;
    /// The countdown has run out on a running fight.
    virtual void OnTimeOver() = 0;
    /// What reopens the mode's lobby. It runs in the scene "Game", so it must not hold on to this controller.
    virtual Action LobbyOpener() const = 0;

    /// Counts game seconds down in fixed steps, and stands still once the fight is over.
    void StartTimer(float seconds);

    /// The panel "클리어 보상", which can only be confirmed and then leaves the scene. It applies nothing.
    Ref<SideRewardPopup> OpenClearPopup(std::vector<S::DropStruct> rewards);
    /// The same for a panel of another class that has just been made.
    Ref<SideRewardPopup> SetUpClearPopup(const Ref<SideRewardPopup>& popup, std::vector<S::DropStruct> rewards);

    bool isGameOver = false;

private:
    void StartBattle();
    Routine CoTimer(float remaining);

    Ref<SoloSceneUI> sceneUI;
    bool isLeaving = false;
};

/// The controller of one mode's scene, which the battle parts reach as `Manager::instance` from its `Awake` on. The
/// mode's lobby chooses what the next scene fights through statics of `Manager`, since it opens before the scene.
template <class Manager, BattleMode kMode>
class SoloModeOf : public SoloModeController {
public:
    static inline Ref<Manager> instance;

    BattleMode Mode() const override { return kMode; }

protected:
    /// An override calls this first, and then makes its pools and looks up its rows.
    void Awake() override {
        SoloModeController::Awake();
        instance = static_cast<Manager*>(this);
    }
};

/// Pauses the main battle while a lobby's routine starts its mode. However that routine ends, the battle runs on unless
/// `EnterScene` was reached.
class ModeDeparture {
public:
    ModeDeparture();
    ModeDeparture(const ModeDeparture&) = delete;
    ModeDeparture& operator=(const ModeDeparture&) = delete;
    ~ModeDeparture();

    void EnterScene(const std::string& sceneName);

private:
    Ref<ModeController> mainBattle;
};

}  // namespace asteron
