#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "battle/mode_controller.h"
#include "core/store/row.h"
#include "engine/sprite.h"

namespace asteron {

template <class Class>
class HandlerOf;
class CanvasGroup;
class CharacterManager;
class EnemyManager;
class Image;
class Json;
class Response;
class SleepModePopup;
class Slider;
class SpriteRenderer;
class Text;
struct StageData;

/// The controller of the scene "Game": it starts the stage, runs the stage loop with the server, and draws the account
/// and the wallet on the HUD. Its sources are split by topic, and `buttons/` has one for each feature.
class GameManager : public ModeController {
    COMPONENT(GameManager, ModeController);

public:
    /// None outside the scene "Game".
    static inline Ref<GameManager> instance;

    /// The small chat window and the sleep screen come back after a reload of the scene.
    static inline bool isOpenChat = false;
    static inline bool isSleepMode = false;
    /// Paid items have not been delivered yet.
    static inline bool isExistIapItem = false;
    /// Free dia waits in the shop.
    static inline bool isCanRecvFreeDia = false;

    /// None for an unknown name, and until the first scene has loaded the pictures.
    static Sprite GetSpriteBuffCard(std::string_view spriteName);
    static void SetIsSleepMode(bool isOn) { isSleepMode = isOn; }

    BattleMode Mode() const override { return BattleMode::Stage; }
    bool IsBattlePause() const override { return isBattlePause; }
    Ref<Node> GoldCounter() const override { return goldUITr; }
    void PauseBattle() override { isBattlePause = true; }
    void ResumeBattle() override { isBattlePause = false; }
    bool IsSkillAuto() const override { return isSkillAuto; }
    bool IsBossAuto() const override { return isBossAuto; }
    bool IsFeverAuto() const override { return isFeverAuto; }
    bool IsPotionAuto() const override { return isPotionAuto; }

    void SceneChange(const std::string& sceneName) override;
    /// True, after a toast, while a boss is on the field: the buttons that open a popup ask it first.
    static bool RefusesForBoss();
    void SetCurtainOnOff(bool isOnOff, Action callback = {});

    /// The boss has fallen: reports it, shows the reward and goes on to the next wave.
    void StageClear() override;
    void ShowTimeOver() override;
    /// Darkens the background and raises dust for a boss.
    void OnBossDirect(bool isActive);
    void SetActiveReserveObj(bool isActive) override;

    /// Redraws the wallet and raises `wealthChanged`; whoever changes the wallet calls it.
    void RefreshWealthUI() override;
    /// The same for an answer that may arrive when the scene is gone.
    static void RefreshWealth();
    void RefreshExpUI();
    void SetStageName(const Row<StageData>& stageData);
    void SetNicknameUI();
    void SetImagePortrait(Sprite sprite);
    void SetActiveCollectEventButton(bool isActive);
    void SetActivePassEventButton(bool isActive);
    void SetActiveShopNoti(bool isActive);
    /// Points to the costumes from their unlock until their tutorial is done.
    void CostumeNotiCheck();
    void GoogleDiscountNotiCheck();
    void OnSleepModePopup();

    /// Buttons of the scene that other screens press too. Each is added beside its feature, as every button of the
    /// scene is, with a `GameButton`.
    void OnAutoClick();
    void OnDelegateClick();
    void OnPvPClick();
    void OnRushTowerClick() { RushTowerAction({}); }
    /// Loads the tower, opens its popup and then runs `ac`.
    void RushTowerAction(Action ac);
    /// Opens the arena, at the opponent who is still waiting if there is one. No button leads here yet.
    Routine CoPvPClick();

    Event<> wealthChanged;

    /// No damage, no boss timer, no summon, no automatic skill and no part-time work.
    bool isBattlePause = false;
    bool isSkillAuto = false;
    bool isBossAuto = false;
    bool isPotionAuto = false;
    bool isFeverAuto = false;

    Ref<CharacterManager> characterManager;
    Ref<EnemyManager> enemyManager;
    /// Where dropped gold flies.
    Ref<Node> goldUITr;
    Ref<Node> passEventButtonObj;
    /// None until the first sleep of this scene.
    Ref<SleepModePopup> sleepModePopup;

private:
    // The start of the scene: game_manager.cpp
    void Awake() override;
    void Start() override;
    void InitObjectPool();
    /// The sprite is none when the load fails.
    void LoadBackground(const Row<StageData>& stage, std::function<void(Sprite)> onDone);
    void StartStage(const Row<StageData>& stage, Sprite background);
    void StartFeatures();
    void ReadAutoSettings();
    void RestoreWindows();
    Routine StartSync();

    // What the scene asks of the server when it starts, each beside its feature's button
    static void RequestStageRanking();
    void RequestDelegations();

    // The stage loop: stage_loop.cpp
    Routine CoStageClear();
    void OnStageCleared(const Response& response);
    void AnnounceNewFrontier(const std::string& clearedStage);
    Routine CoGoToNextStage();
    void ChangeBackground(const Row<StageData>& stage);
    void RevealStage(const Row<StageData>& stage, Sprite background);
    /// Without a sprite, the background stays.
    void EnterStage(const Row<StageData>& stage, Sprite background);

    // buttons/pvp.cpp
    Routine CoPvPDirectMatching(Json playerPvP, Json pvpRanking);

    // boss_presentation.cpp
    Routine CoSpawnDust();

    static inline std::map<std::string, Sprite, std::less<>> buffCardSpriteDic;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;

    /// The name of the background now shown.
    std::string stageName;

    Ref<SpriteRenderer> backgroundSprite;
    Ref<SpriteRenderer> backgroundMaskSprite;
    Ref<Node> dustObj;
    Ref<Node> coinPoolParentTr;
    Ref<Image> timeOverImage;
    Ref<CanvasGroup> curtainCanvasGroup;
    Ref<CanvasGroup> curtainForStageChangeCanvasGroup;
    /// The layer above that curtain.
    Ref<Node> curtainForStageRoot;
    Ref<Node> debugPanelObj;

    Ref<Text> gemText;
    Ref<Text> goldText;
    Ref<Text> equipCoinText;
    Ref<Text> potionText;
    Ref<Text> accountLevelText;
    Ref<Text> accountExpText;
    Ref<Slider> accountExpSlider;
    Ref<Text> nickNameText;
    Ref<Image> portraitImage;
    Ref<Text> stageNameText;
    Ref<Text> stageNumberText;
    Ref<Text> waveText;
    Ref<Slider> waveSlider;
    Ref<Node> collectEventButtonObj;
    Ref<Node> costumeNotiObj;
    Ref<Node> googleDiscountObj;
    Ref<Node> shopNoti;
    Ref<Node> reserveTextObj;
};

/// A button of the scene, added at namespace scope: one that changes the fight or the mode by its feature's file in
/// `buttons/`, and the portrait by the account's file of the HUD. Its name is the one that the button's layout line
/// gives `onClick`:
///
///     const GameButton kBuffs("OnBuffClick", OnBuffClick);
using GameButton = HandlerOf<GameManager>;

}  // namespace asteron
