// Preparing the story's scene. story_script.cpp runs the episode.
#include "story_pvp/story/story_manager.h"

#include "app/scenes/curtain.h"
#include "base/format.h"
#include "battle/battle_pools.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/rows.h"
#include "engine/assets/content_loader.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/game_time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "stage/enemies/enemy_manager.h"
#include "story_pvp/story/episodes.h"
#include "story_pvp/story/story_module_ui.h"
#include "story_pvp/story/toon_cut_info.h"
#include "story_pvp/story/toon_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

constexpr float kTimeScale = 1.5f;
constexpr int kSmokeCount = 10;

/// How far from their places the HUD's groups wait for the fight.
constexpr Vector2 kAbove{0, 300};
constexpr Vector2 kBelow{0, -300};
constexpr Vector2 kToTheLeft{-400, 0};
// These two are positions, not offsets like the three above: the card travels from x 300 to x -185
// at an unchanged height.
constexpr Vector2 kModuleAway{300, -425};
constexpr Vector2 kModulePlace{-185, -425};
constexpr float kSlideSeconds = 0.7f;

}  // namespace

DESCRIBE(StoryManager) {
    FIELDS(toonManager, enemyManager, toonCutInfoList, clickerButton, backgroundSprite, gemText, goldText, potionText,
           stageNameText, stageNumberText, curtainCanvasGroup, storyModuleUI);
    FIELDS(processParentObj, processText, processPerText, processSlider);
    FIELDS(leftTopParentRectTr, topParentRectTr, rightTopParentRectTr, leftParentRectTr, leftBottomParentRectTr,
           feverRectTr);
    HANDLERS(OnClickerClick, OnBackClick);
}

// Prepares what does not depend on the episode; everything that needs the id waits for Init.
void StoryManager::Awake() {
    ModeController::Awake();
    instance = this;
    processParentObj->SetActive(true);
    PutHudAway();
    BattlePools::CreateFightPools();
    BattlePools::Create("GroundSmoke", kSmokeCount);
    RefreshWealthUI();
    Time::SetScale(kTimeScale);
}

// Records where each group stands before moving it, because SlideHudIn later moves the groups back
// to the recorded places. A group at y -50 with kAbove is stored as -50 and put at 250. It must
// run once: a second pass would record the displaced positions as the places to return to.
void StoryManager::PutHudAway() {
    const std::pair<Ref<Node>, Vector2> groups[] = {
        {leftTopParentRectTr, kAbove},  {topParentRectTr, kAbove},        {rightTopParentRectTr, kAbove},
        {leftParentRectTr, kToTheLeft}, {leftBottomParentRectTr, kBelow}, {feverRectTr, kBelow},
    };
    for (const auto& [group, offset] : groups) {
        hudPlaces.push_back({group, group->AnchoredPosition()});
        group->SetAnchoredPosition(group->AnchoredPosition() + offset);
    }
    // The card's place comes from a constant, so its position in the layout has no effect on where
    // it ends.
    hudPlaces.push_back({storyModuleUI->node, kModulePlace});
    storyModuleUI->node->SetAnchoredPosition(kModuleAway);
    leftParentRectTr->SetActive(false);
}

// Relies on the places recorded by PutHudAway and switches on the left group that it had switched
// off. The OutBack ease carries each group slightly past its place before it settles.
void StoryManager::SlideHudIn() {
    storyModuleUI->Show();
    leftParentRectTr->SetActive(true);
    for (const auto& [group, position] : hudPlaces) {
        Tween::AnchoredMove(group, position, kSlideSeconds).SetEase(Ease::OutBack);
    }
}

// Starts a chain in which each step begins when the one before has finished: background, size
// check, download if needed, comic. No event of the script is run here before that chain ends. The
// id needs both a StageData and a StoryToonData row, since their values are used unchecked.
void StoryManager::Init(int episodeId) {
    storyId = episodeId;
    const std::string id = std::to_string(storyId);
    const auto stage = GetRow<StageData>(id);
    storyStruct = Episodes::ReadScript(id);
    // PlayFlow consumes this copy event by event, while storyStruct stays whole for the enemy list
    // and its count.
    storyFlowList.assign(storyStruct.story_flows.begin(), storyStruct.story_flows.end());

    curtainCanvasGroup->SetActive(true);
    curtainCanvasGroup->alpha = 1;
    storyModuleUI->Init(ToText(GetRow<StoryToonData>(id)->condition_text));
    storyModuleUI->Refresh(0, static_cast<int>(storyStruct.battle_enemies.size()));
    stageNameText->SetText(Format("에피소드{0}", Episodes::NumberOf(id)));
    stageNumberText->SetText(ToText(stage->name_stage));

    ContentLoader::LoadSprite("Backgrounds/" + stage->background_sprite, WhileAlive([this](Sprite background) {
                                  // A background that fails to load leaves the current sprite in
                                  // place, and the preparation goes on all the same.
                                  if (background) {
                                      backgroundSprite->SetSprite(background);
                                  }
                                  CheckToonAssets();
                              }));
}

void StoryManager::CheckToonAssets() {
    processText->SetText("리소스 버전 확인중...");
    const std::string label = Format("ToonSprite{0}", storyId);
    // The label for episode id 200001 is "ToonSprite200001". No size at all means playing without
    // the comic, a size above 0 starts the download, and 0 leaves nothing to fetch, so the comic
    // opens at once.
    ContentLoader::GetDownloadSize(label, WhileAlive([this, label](std::optional<int64_t> bytes) {
                                       if (!bytes) {
                                           PlayWithoutToon();
                                       } else if (*bytes > 0) {
                                           StartRoutine(CoDownloadBundle(label));
                                       } else {
                                           OpenToon();
                                       }
                                   }));
}

// The key is taken by value because the routine outlives the call that started it. Progress runs
// from 0 to 1, so 0.42 shows as "42%" and sets the slider to 0.42.
Routine StoryManager::CoDownloadBundle(std::string key) {
    processText->SetText("게임 리소스 준비중...");
    const auto download = ContentLoader::DownloadLabel(key);
    while (!download->isDone) {
        processPerText->SetText(Format("{0:N0}%", download->progress * 100));
        processSlider->SetValue(download->progress);
        co_await NextFrame();
    }
    DownloadComplete();
}

void StoryManager::DownloadComplete() {
    // The loop can end before it has drawn the last progress value, so the full bar is set by
    // hand.
    processPerText->SetText("100%");
    processSlider->SetValue(1);
    OpenToon();
}

void StoryManager::OpenToon() {
    processParentObj->SetActive(false);
    toonManager->LoadToonAssets(std::to_string(storyId));
}

void StoryManager::PlayWithoutToon() {
    SetCurtainOnOff(false);
    toonManager->SetActive(false);
    processParentObj->SetActive(false);
    // Set before the simulated tap below, because that tap runs the first event, and ToonContinue
    // reads this flag to move on by itself instead of asking the comic for a page.
    isAssetsLoadFail = true;
    OnClickerClick();
}

void StoryManager::RefreshModuleUIByKillEnemy() {
    // The count is raised before it is shown, so the first kill among three enemies reads "(1/3)".
    storyModuleUI->Refresh(++enemyKill, static_cast<int>(storyStruct.battle_enemies.size()));
}

void StoryManager::RefreshWealthUI() {
    const auto account = PlayerInfo();
    gemText->SetText(ToString(account->dia, "N0"));
    goldText->SetText(ExtensionContainer::ToShortString(account->gold));
    potionText->SetText(Format("x{0:N0}", account->potion_heal));
    Ui::Events().wealthChanged();
}

void StoryManager::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback));
}

void StoryManager::SceneChange(const std::string& sceneName) {
    ChangeSceneBehind(curtainCanvasGroup, sceneName);
}

void StoryManager::OnBackClick() {
    SceneChange("Game");
}

}  // namespace asteron
