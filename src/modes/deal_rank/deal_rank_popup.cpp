/*
 * Fills the lobby from three server answers and runs its buttons. Setting reads the answers into
 * the fields and Init then draws from those fields, so the reading has to come first. Later
 * changes, a new team or a claimed reward, go through Refresh, which draws from the same fields
 * again. The daily reward and the start each send a request after awaiting FlushPlayEvents, and
 * the start enters the scene only once the team has been saved.
 */
#include "modes/deal_rank/deal_rank_popup.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "base/format.h"
#include "core/rules/rewards.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "modes/deal_rank/deal_rank_manager.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "modes/deal_rank/deal_rank_weekly.h"
#include "modes/solo/answer_rewards.h"
#include "net/sync/ingame_net_manager.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

constexpr int kTeamSize = 5;

// Opens the result only if the answer carries a reward, and shows just the first one. It credits
// nothing: the drops themselves are booked by ApplyWeeklyRewards.
void ShowWeeklyResult(const Json& result) {
    if (const std::vector<S::DropStruct> rewards = RewardsOf(result); !rewards.empty()) {
        DealRankWeeklyMyRankPopup::Open(result["rank"].AsInt(), result["per"].AsFloat(), rewards.front());
    }
}

void ApplyRewardsOf(const Json& object) {
    CommonUtil::GetDrops(RewardsOf(object));
    GameManager::RefreshWealth();
}

}  // namespace

DESCRIBE(DealRankPopup) {
    FIELDS(currencyGroup, rankingViewUI, enemyUIInfo, characterViewList, characterScrollRect, attributeBonusText,
           teamEffectText, teamSettingText, rankingText, periodText, detailText1, detailText2, dailyRewardButton,
           dailyRewardShadowObj, dailyRewardIconImage, dailyRewardAmountText, dailyRewardCountText, readyButtonGroup,
           startButtonGroup);
    HANDLERS(OnRewardInfoClick, OnDailyRewardClick, OnInGameStartClick);
}

Ref<DealRankPopup> DealRankPopup::Open(const Json& playerInfo, const Json& rankingInfo, const Json& timeInfo) {
    const auto popup = PopupContainer::CreatePopup<DealRankPopup>();
    popup->Init(playerInfo, rankingInfo, timeInfo);
    return popup;
}

void DealRankPopup::ApplyWeeklyRewards(const Response& response) {
    ApplyRewardsOf(response.Payload()["week_reward_info"]);
}

void DealRankPopup::Init(const Json& playerInfo, const Json& rankingInfo, const Json& timeInfo) {
    // One null among the three answers is enough to close the popup, and the return keeps the
    // steps below from working on fields that were never read.
    if (!Setting(playerInfo, rankingInfo, timeInfo)) {
        return Close();
    }
    rankingViewUI->Init();
    currencyGroup->Init({"gold", "dia"});
    // The picker needs its slots and callbacks before InitPreset can fill it, and Refresh comes
    // after both so that the attribute bonus counts the heroes who were filled in.
    InitHeroList();
    InitPreset();
    Refresh();
    SetStatic();
    GuideUI::Open(Guide::Type::DealRank);
}

bool DealRankPopup::Setting(const Json& playerInfo, const Json& rankingInfo, const Json& timeInfo) {
    if (playerInfo.IsNull() || rankingInfo.IsNull() || timeInfo.IsNull()) {
        return false;
    }
    ranking = DealRank::Ranking::Read(rankingInfo);
    isCanPlaying = playerInfo["playable"].AsBool();
    enemy_index = playerInfo["enemy_index"].AsInt();
    ShowBoss();
    // Without this object the play count stays 0 and no tier counts as claimed. RefreshDailyReward
    // then hides the button unless the mode can be played.
    if (const Json& today = playerInfo["player_dealrank_info"]; today.IsObject()) {
        cur_play_count = today["play_count"].AsInt();
        ReadClaimedRewards(today);
    }
    ShowWeeklyResult(playerInfo["week_reward_info"]);
    readyButtonGroup->SetActive(!isCanPlaying);
    startButtonGroup->SetActive(isCanPlaying);
    return true;
}

// Matches by index, not by id, and is null if no row has that index. ShowBoss and CoMoveDealRank
// both ask here, so the boss on show belongs to the line-up that the run is given.
Row<DealRankEnemyInfoData> DealRankPopup::LineUp() const {
    return FindRowIf<DealRankEnemyInfoData>([this](const auto& row) { return row.index == enemy_index; });
}

void DealRankPopup::ShowBoss() {
    // The first enemy stands for the whole line-up. A negative index, an index without a row, an
    // empty line-up and an unknown enemy id all end alike: the boss panel is hidden and
    // enemy_Attribute is not set, so no hero counts as beating the boss.
    const Row<DealRankEnemyInfoData> lineUp = enemy_index >= 0 ? LineUp() : nullptr;
    const bool hasEnemies = lineUp && !lineUp->enemy_ids.empty();
    const Row<EnemyData> boss = hasEnemies ? FindRow<EnemyData>(lineUp->enemy_ids.front()) : nullptr;
    enemyUIInfo->SetActive(static_cast<bool>(boss));
    if (boss) {
        enemy_Attribute = boss->attribute;
        enemyUIInfo->Init(boss);
    }
}

void DealRankPopup::ReadClaimedRewards(const Json& dealRankInfo) {
    // Each answer brings the whole list, and this runs again after a claim, so the old ids must go
    // first or they would pile up.
    daily_reward.clear();
    for (const Json& id : dealRankInfo["daily_reward"].Items()) {
        daily_reward.push_back(id.AsString());
    }
}

void DealRankPopup::SetStatic() {
    teamEffectText->SetText(ToText("team_effect_desc_text"));
    teamSettingText->SetText(ToText("team_setting_desc_text"));
    rankingText->SetText(ToText("deal_rank_desc"));
    periodText->SetText(ToText("deal_rank_preiod_desc"));
    detailText1->SetText(ToText("real_rank_detail_desc_1"));
    detailText2->SetText(ToText("real_rank_detail_desc_2"));
}

// Runs on opening, after each change of the team and after a claim. It must therefore bear
// repeating: it draws from the fields and sends nothing.
void DealRankPopup::Refresh() {
    RefreshAttributeBonus();
    rankingViewUI->Apply(ranking);
    RefreshDailyReward();
    teamPicker.Redraw();
}

void DealRankPopup::RefreshDailyReward() {
    using State = DealRank::DailyReward::State;
    const auto [state, tier] = DealRank::NextDailyReward(cur_play_count, daily_reward, isCanPlaying);
    // Only an offered tier is kept for the click. In the other states the field is null, and
    // OnDailyRewardClick then has nothing to claim.
    dailyRewardData = state == State::Offered ? tier : nullptr;
    dailyRewardButton->SetActive(state != State::Hidden);
    dailyRewardButton->SetInteractable(state == State::Offered);
    dailyRewardShadowObj->SetActive(state != State::Offered);
    // Only the hidden state comes without a tier, and the code below reads the tier freely, so
    // this has to return first.
    if (!tier) {
        return dailyRewardCountText->SetText("0회 참여 보상");
    }
    const bool isDone = state == State::AllClaimed;
    dailyRewardIconImage->SetActive(!isDone);
    dailyRewardIconImage->SetSprite(CurrencyIcon(tier->reward_value));
    dailyRewardAmountText->SetActive(!isDone);
    dailyRewardAmountText->SetText(ToString(tier->reward_amount, "N0"));
    // The number filled in is the tier's play count, not the player's: after 3 runs with only the
    // tier of 1 run claimed, a tier of 2 runs shows "2회/3회". The 3 is part of the text and does
    // not follow the rows.
    dailyRewardCountText->SetText(
        Format(isDone ? "일일보상 획득완료\n<size=30>({0}회/3회)</size>" : "도전 보상받기\n<size=30>({0}회/3회)</size>",
               tier->daily_play_count));
}

void DealRankPopup::OnDailyRewardClick() {
    if (cur_play_count > 0 && dailyRewardData) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        StartRoutine(CoDailyRewardClick(dailyRewardData->id));
    }
}

// The id is passed by value because Refresh may replace dailyRewardData while the routine waits.
// The first handler touches no member of the popup; the two after it do, and so are wrapped in
// WhileAlive.
Routine DealRankPopup::CoDailyRewardClick(std::string rewardId) {
    co_await FlushPlayEvents(/*isDroneCheck=*/false);
    co_await NetConnection::NewRequest("recieve_dealrank_daily_reward")
        .SetParams({{"reward_id", rewardId}})
        .SetOnObject([](const Response& response) { ApplyRewardsOf(response.Payload()); })
        .SetOnObject(WhileAlive(&DealRankPopup::ShowDailyReward))
        .SetOnSucceed(WhileAlive(&DealRankPopup::Refresh))
        .CoCall();
}

void DealRankPopup::ShowDailyReward(const Response& response) {
    const Json& claim = response.Payload();
    // Replaces the claimed ids so that the next Refresh picks the tier after this one. The play
    // count stays, since a claim is not a run.
    ReadClaimedRewards(claim["player_dealrank_info"]);
    ShowClaimedRewards(RewardsOf(claim), /*sumsDia=*/true);
}

void DealRankPopup::OnInGameStartClick() {
    // An empty id marks an open slot. With three heroes chosen the count is 2, and the player is
    // asked for two more.
    const auto missing = std::ranges::count(PartyOf(characterViewList), std::string());
    if (missing > 0) {
        SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
        SimpleNoti::Show(Format("{0}명을 더 보충하세요!", missing));
    } else if (PlayerInfo()->max_battle_character_count < kTeamSize) {
        // Reached only with a full party. This limit is a separate one: the number of battle slots
        // the player has, which must be at least five.
        SimpleNoti::Show("팀편성에서 브론텔 슬롯을 5개로 확장하세요!");
    } else {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        StartRoutine(CoMoveDealRank());
    }
}

Routine DealRankPopup::CoMoveDealRank() {
    ModeDeparture departure;
    co_await FlushPlayEvents(/*isDroneCheck=*/false);
    // The flag is shared because the callback and this routine each need to hold it, whichever of
    // them ends first.
    const auto isSaved = std::make_shared<bool>(false);
    // A success of "set_player_party" is the saved team, whatever its answer holds: the store takes the row when it
    // comes.
    co_await NewSetPartyRequest(DealRank::DEALRANK_PRESET_NUM, PartyOf(characterViewList))
        .SetOnSucceedEvenBare([isSaved](const Response&) { *isSaved = true; })
        .CoCall();
    // A failed save leaves the player in the lobby. The scene builds its meters from the stored
    // preset, which would not be the team chosen here.
    if (!*isSaved) {
        co_return;
    }
    // The id goes into a static member, since this popup's own fields cannot be counted on after
    // the change of scene.
    if (const Row<DealRankEnemyInfoData> lineUp = LineUp()) {
        DealRankManager::SetDealRankIndex(lineUp->id);
    }
    departure.EnterScene("DealRank");
}

void DealRankPopup::OnRewardInfoClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    DealRankWeeklyPopup::Open();
}

void DealRankPopup::Close() {
    BasePopup::Close();
    currencyGroup->CloseCurrencyGroup();
    NoticeManager::Refresh(NType::GoldLand_);
    NoticeManager::Refresh(NType::Dungeon_);
}

}  // namespace asteron
