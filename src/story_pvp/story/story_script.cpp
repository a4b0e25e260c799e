// The events of an episode's script.
#include <algorithm>

#include "app/guides/feature_guides.h"
#include "app/guides/guide_ui.h"
#include "base/log.h"
#include "battle/fever/fever_manager.h"
#include "battle/team/character_manager.h"
#include "engine/canvas/button.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "story_pvp/story/episodes.h"
#include "story_pvp/story/story_clear.h"
#include "story_pvp/story/story_manager.h"
#include "story_pvp/story/story_module_ui.h"
#include "story_pvp/story/toon_cut_info.h"
#include "story_pvp/story/toon_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr int kGuidedEpisodeId = Episodes::STORY_MODE_VALUE + 1;
constexpr float kEntranceSeconds = 0.5f;

}  // namespace

const S::StoryFlowStruct* StoryManager::NextStoryFlow() const {
    return storyFlowList.empty() ? nullptr : &storyFlowList.front();
}

// Drops taps during a fight. PlayFlow has no such check, which is how the script can still be
// advanced while one is on.
void StoryManager::OnClickerClick() {
    if (!isFighting) {
        PlayFlow();
    }
}

// Takes one event off the queue and runs it; an empty queue means the episode is cleared. The
// event is removed first because some events lead back here, at once or a frame later, and must
// find their successor at the front. An unknown type is used up without effect.
void StoryManager::PlayFlow() {
    if (storyFlowList.empty()) {
        return StoryClear();
    }
    // Moved out before pop_front destroys the element. CoAddCharacter takes its own copy, since
    // this local ends while that routine is still waiting.
    const S::StoryFlowStruct flow = std::move(storyFlowList.front());
    storyFlowList.pop_front();

    if (flow.event_type == "Cut") {
        ShowCut(flow);
    } else if (flow.event_type == "ToonContinue") {
        ToonContinue();
    } else if (flow.event_type == "BattleStart") {
        StartRoutine(CoBattleStart());
    } else if (flow.event_type == "BattlePause") {
        BattlePause();
    } else if (flow.event_type == "AddCharacter") {
        StartRoutine(CoAddCharacter(flow));
    } else if (flow.event_type == "BattleContinue") {
        BattleContinue();
        // With no enemy left alive there is no fight to move the script on, so the next event runs
        // at once.
        if (!IsAnyEnemyAlive()) {
            PlayFlow();
        }
    }
}

void StoryManager::ShowCut(const S::StoryFlowStruct& flow) {
    SoundManager::PlaySFX(SFXType::ef_btn_story_cut);
    if (flow.all_clear == 1) {
        HideCuts();
    }
    // If no slot is free the cut is skipped, but the clicker below still appears, so the script
    // can go on.
    if (const auto slot = ToonCutInfo::FindFree(toonCutInfoList, flow.cut_index_plus)) {
        slot->Show(flow);
    }
    clickerButton->SetActive(true);
}

// With no page left the script waits for a tap, unless the clicker is hidden and nothing would bring that tap.
void StoryManager::ToonContinue() {
    if (!isAssetsLoadFail && toonManager->IsPause()) {
        toonManager->Continue();
    } else if (isAssetsLoadFail || !clickerButton->node->IsActiveSelf()) {
        StartRoutine(CoPlayNextFrame());
    }
}

Routine StoryManager::CoBattleStart() {
    // The exchange returns the old value, so the first BattleStart passes and later ones do not.
    // Those move on through OnClickerClick, which does nothing while a fight is on.
    if (std::exchange(hasBattleStarted, true)) {
        Log::Warning("Story {}: a second BattleStart is ignored", storyId);
        co_await CoPlayNextFrame();
        co_return;
    }
    isFighting = true;
    clickerButton->SetActive(false);
    HideCuts();
    CharacterManager::instance
        ->SetStoryBattleStartCharacterControllerList(storyStruct.battle_start_charactor_controllers)
        .InitCharacter(E::GameMode::Story);
    enemyManager->Init(storyStruct.battle_enemies);
    // StoryClear can already have run inside the Init above, and then neither the HUD nor the
    // timer may start.
    if (isClear) {
        co_return;  // there was nobody to fight
    }
    enemyManager->ShowBossWarning();

    co_await Seconds(kEntranceSeconds);
    SlideHudIn();
    clickerButton->SetActive(true);
    // The timer starts only after the guide is finished; for episodes without one this returns at
    // once.
    co_await CoCheckStoryGuide();
    enemyManager->StartStoryTimer();
}

Routine StoryManager::CoCheckStoryGuide() {
    if (storyId != kGuidedEpisodeId) {
        co_return;
    }
    const auto guide = GuideUI::Open(Guide::Type::Story).As<Guide::StoryGuideUI>();
    if (!guide) {
        co_return;
    }
    enemyManager->SetDefaultTimerText();
    // HoldFight clears isFighting and hides the clicker. Finishing the guide undoes both, and the
    // wait below ends when BattleContinue sets isFighting again.
    HoldFight();
    guide->onFinish = WhileAlive([this] {
        clickerButton->SetActive(true);
        BattleContinue();
    });
    co_await Until([this] { return isFighting; });
}

void StoryManager::BattlePause() {
    // The order matters: OnClickerClick, a frame later, runs the next event only because
    // isFighting is already false.
    HoldFight();
    StartRoutine(CoPlayNextFrame());
}

Routine StoryManager::CoAddCharacter(S::StoryFlowStruct flow) {
    // Hidden for the half second of the entrance, so that no tap runs the next event before it is
    // over.
    clickerButton->SetActive(false);
    CharacterManager::instance->AddCharacter(flow.character_id, flow.level);
    co_await Seconds(kEntranceSeconds);
    clickerButton->SetActive(true);
}

void StoryManager::BattleContinue() {
    isFighting = true;
    HideCuts();
    CharacterManager::instance->StartAttack();
    enemyManager->StartAttack();
}

Routine StoryManager::CoPlayNextFrame() {
    co_await NextFrame();
    OnClickerClick();
}

void StoryManager::HoldFight() {
    isFighting = false;
    clickerButton->SetActive(false);
    FeverManager::instance->StopFeverTime();
    CharacterManager::instance->StopAttackAll();
    enemyManager->StopAttack();
}

void StoryManager::HideCuts() {
    for (const Ref<ToonCutInfo>& slot : toonCutInfoList) {
        if (slot->node->IsActiveSelf()) {
            slot->Hide();
        }
    }
}

bool StoryManager::IsAnyEnemyAlive() const {
    return std::ranges::any_of(enemyManager->storyEnemyInfoList, [](const auto& enemy) { return enemy->curHp > 0; });
}

void StoryManager::StoryClear() {
    // The flag is set before the request goes out, so a repeated call while the answer is pending
    // sends no second report. The card is reset only if this scene is still alive by then.
    if (!std::exchange(isClear, true)) {
        enemyManager->StopStoryTimer();
        ReportStoryClear(std::to_string(storyId), WhileAlive([this] { storyModuleUI->Reset(); }));
    }
}

}  // namespace asteron
