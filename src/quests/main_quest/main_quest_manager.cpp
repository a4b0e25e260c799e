/*
 * Runs the main quest panel, which holds one quest at a time. SetQuest loads the row for the
 * player's quest number and Redraw measures it; Check lets other code ask for a redraw after
 * something that may count toward the goal. A click claims the reward if the clear button is
 * showing and otherwise calls Navigation. The answer to a claim brings the next quest number,
 * which goes through SetQuest again.
 */
#include "quests/main_quest/main_quest_manager.h"

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "base/random.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/main_quest/main_quest_goals.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

constexpr int kIconCount = 4;

}  // namespace

DESCRIBE(MainQuestManager) {
    FIELDS(questParentObj, questIconImage, descText, progressText, rewardAmountText, clearButtonObj);
    HANDLERS(OnMainQuestClearClick);
}

void MainQuestManager::Start() {
    StartRoutine(CoSetFirstQuest());
}

// The team and the buffs that some goals look at are set up in the scene's first frame.
Routine MainQuestManager::CoSetFirstQuest() {
    co_await NextFrame();
    SetQuest(PlayerInfo()->main_quest_num);
}

void MainQuestManager::SetQuest(int mainQuestNum) {
    // A number without a row means there is no quest to show: the panel is hidden, and Check does
    // nothing because curQuestData is empty.
    curQuestData = FindRow<MainQuestData>(std::to_string(mainQuestNum));
    if (curQuestData) {
        // Picks an icon from main_quest_juri01 to main_quest_juri04; the + 1 is there because the
        // upper bound is left out.
        const std::string icon = Format("main_quest_juri0{0}", Random::Range(1, kIconCount + 1));
        questIconImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, icon));
        Redraw();
        return;
    }
    questParentObj->SetActive(false);
    if (const Ref<GameSceneUI> hud = GameSceneUI::Instance()) {
        hud->SetMainQuestToggleState(CommonUtil::GetPetParticipateValue("Stage_Random_Box", E::PetPresetType::Stage) >
                                     0);
    }
}

void MainQuestManager::Check(std::string_view goalType) {
    // Callers need not know whether the panel exists or which quest is current; a goal type other
    // than the current one costs no redraw.
    if (instance && instance->curQuestData && instance->curQuestData->goal_type == goalType) {
        instance->Redraw();
    }
}

void MainQuestManager::Redraw() {
    descText->SetText(DescribeMainQuest(*curQuestData));
    rewardAmountText->SetText(ToString(curQuestData->reward_amount, "N0"));
    const auto progress = MeasureMainQuest(*curQuestData);
    progressText->SetText(progress ? Format("({0}/{1})", progress->value, progress->goal) : "");
    // The button's active state is also what CoMainQuestClear reads to tell a claim from a
    // navigation, so it has to follow the progress.
    clearButtonObj->SetActive(progress && progress->IsReached());
}

void MainQuestManager::OnMainQuestClearClick() {
    StartRoutine(CoMainQuestClear());
}

Routine MainQuestManager::CoMainQuestClear() {
    if (GameSceneUI::IsCanclePopup()) {
        SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
        SimpleNoti::ShowText("noti_cannot_open_popup_in_boss");
        co_return;
    }
    if (!clearButtonObj->IsActiveSelf()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        Navigation();
        co_return;
    }
    // Remembers the quest that was tapped, since a claim answered during the wait replaces
    // curQuestData.
    const Row<MainQuestData> quest = curQuestData;
    co_await FlushPlayEvents();
    if (curQuestData != quest) {
        co_return;  // an earlier tap claimed it during the wait
    }
    NetConnection::NewRequest("mainquest_reward")
        .SetParams({{"quest_id", ParseInt(quest->id)}})
        .SetOnObject(ApplyReward)
        .Call();
}

void MainQuestManager::ApplyReward(const Response& response) {
    SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
    const Json& account = response.Payload()["player_account_info"];
    // Without an account object nothing is granted and the quest stays where it is.
    if (!account.IsObject()) {
        return;
    }
    PlayerInfo()->main_quest_num = account["main_quest_num"].AsInt();
    const auto rewards = FromJson<std::vector<S::DropStruct>>(response.Payload()["rewards"]);
    // Granted before SetQuest, so that the next quest's first measurement already includes these
    // rewards.
    CommonUtil::GetDrops(rewards);
    ShowClaimedRewards(rewards);
    // The panel may be gone when the answer arrives; the player's quest number and rewards are
    // updated regardless.
    if (instance) {
        instance->SetQuest(PlayerInfo()->main_quest_num);
    }
    GameManager::RefreshWealth();
}

}  // namespace asteron
