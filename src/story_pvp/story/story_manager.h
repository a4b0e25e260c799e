#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/mode_controller.h"
#include "core/schema/records/story.h"

namespace asteron {

class Button;
class CanvasGroup;
class EnemyManager;
class Slider;
class SpriteRenderer;
class StoryModuleUI;
class Text;
class ToonCutInfo;
class ToonManager;

/// The controller of the scene "Story": it prepares one episode and runs its script, an event at a time. Taps advance
/// the script between fights; during one, the enemy side does.
class StoryManager : public ModeController {
    COMPONENT(StoryManager, ModeController);

public:
    /// None outside the story.
    static inline Ref<StoryManager> instance;

    /// The viewer calls it once, with the episode's id.
    void Init(int episodeId);

    /// Runs the next event, unless a fight is on.
    void OnClickerClick();
    void OnBackClick();
    void SetCurtainOnOff(bool isOnOff, Action callback = {});

    BattleMode Mode() const override { return BattleMode::Story; }
    bool IsGameOver() const override { return isGameOver; }
    bool IsFighting() const override { return isFighting; }
    int StoryId() const override { return storyId; }
    const S::StoryFlowStruct* NextStoryFlow() const override;
    void PlayFlow() override;
    /// Reports the clear; later calls do nothing.
    void StoryClear() override;
    void OnEnemyKilled() override { RefreshModuleUIByKillEnemy(); }
    void OnStoryTimeOver() override { isGameOver = true; }
    void RefreshWealthUI() override;
    void SceneChange(const std::string& sceneName) override;

    /// The events still to run.
    std::deque<S::StoryFlowStruct> storyFlowList;
    S::StoryStruct storyStruct;

private:
    /// A group of the HUD and where it stands during the fight.
    struct HudPlace {
        Ref<Node> group;
        Vector2 position;
    };

    // Preparing: story_manager.cpp
    void Awake() override;
    void PutHudAway();
    void SlideHudIn();
    void CheckToonAssets();
    Routine CoDownloadBundle(std::string key);
    void DownloadComplete();
    void OpenToon();
    void PlayWithoutToon();
    void RefreshModuleUIByKillEnemy();

    // The script: story_script.cpp
    void ShowCut(const S::StoryFlowStruct& flow);
    void ToonContinue();
    Routine CoBattleStart();
    Routine CoCheckStoryGuide();
    void BattlePause();
    Routine CoAddCharacter(S::StoryFlowStruct flow);
    void BattleContinue();
    Routine CoPlayNextFrame();
    void HoldFight();
    void HideCuts();
    bool IsAnyEnemyAlive() const;

    Ref<ToonManager> toonManager;
    Ref<EnemyManager> enemyManager;
    std::vector<Ref<ToonCutInfo>> toonCutInfoList;
    Ref<Button> clickerButton;
    Ref<SpriteRenderer> backgroundSprite;
    Ref<Text> gemText;
    Ref<Text> goldText;
    Ref<Text> potionText;
    Ref<Text> stageNameText;
    Ref<Text> stageNumberText;
    Ref<CanvasGroup> curtainCanvasGroup;
    Ref<StoryModuleUI> storyModuleUI;

    /// The download panel.
    Ref<Node> processParentObj;
    Ref<Text> processText;
    Ref<Text> processPerText;
    Ref<Slider> processSlider;

    Ref<Node> leftTopParentRectTr;
    Ref<Node> topParentRectTr;
    Ref<Node> rightTopParentRectTr;
    Ref<Node> leftParentRectTr;
    Ref<Node> leftBottomParentRectTr;
    Ref<Node> feverRectTr;
    std::vector<HudPlace> hudPlaces;

    int storyId = 0;
    int enemyKill = 0;
    bool isFighting = false;
    bool hasBattleStarted = false;
    /// The time has run out.
    bool isGameOver = false;
    /// The comic could not be prepared, and the episode plays without it.
    bool isAssetsLoadFail = false;
    bool isClear = false;
};

}  // namespace asteron
