/*
 * Checks how the game turns the server's pass records into steps that can be claimed, and how shop
 * prices are settled. A test first puts the table rows, sets the points or the clock, and then
 * builds a pass from JSON, since a pass works out its steps from those while it is built. Points
 * come from the tracked achievements for ordinary passes and from the event's own totals for
 * collect event passes. Points, clock and managers are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "core/schema/rows/account.h"
#include "core/schema/rows/shop.h"
#include "core/store/net_data_util.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/passes/pass_notices.h"
#include "story_pvp/collect_event/data_manager.h"

namespace asteron {
namespace {

/// The pass "P" with the steps "a" and "b", whose goals the server has shifted to 15 and 25 points.
Json Record() {
    PutRow(PassEventRewardData{.key = "a", .event_id = "P", .priority = 1, .goal_amount = 10});
    PutRow(PassEventRewardData{.key = "b", .event_id = "P", .priority = 2, .goal_amount = 20});
    // The steps come out of order, one goal type is in lower case, the amounts are strings, and
    // \"unknown\" has no reward row. The pass must cope with all of this and end up with the two
    // steps \"a\" and \"b\".
    return Json::Parse(R"({"event_id": "P", "is_refresh": true, "condition_info": {
        "b": {"goal_type": "ITEM_PASS_DROP", "goal_value": "P", "goal_amount": "25"},
        "unknown": {"goal_type": "KILL_ENEMY"},
        "a": {"goal_type": "item_pass_drop", "goal_value": "P", "goal_amount": "15"}}})");
}

void AddPoints(int points) {
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::ITEM_PASS_DROP, "P", points);
}

TEST(Passes, StepsFollowTheServersGoalsAndThePaidTrackNeedsThePurchase) {
    PutRow(PassEventInfoData{.key = "P", .type = "PERIOD"});
    // 14 points lie between the table's goal of 10 and the server's 15, so nothing can be claimed
    // if the server's goal is the one that counts.
    AddPoints(14);
    NPassInfo pass(Record());
    ASSERT_EQ(pass.realList.size(), 2u);
    // viewList keeps the amount from the table, 10, although the step is reached at the server's
    // 15.
    EXPECT_EQ(pass.viewList[0]->goal_amount, 10);
    EXPECT_FALSE(pass.isRefresh);
    EXPECT_FALSE(pass.HasClaimable());

    AddPoints(1);
    // Each unit holds a flag worked out earlier, so Refresh has to count again after the 15th
    // point.
    pass.Refresh();
    EXPECT_TRUE(pass.freePassUnitList[0]->isCanRecv);
    EXPECT_FALSE(pass.paidPassUnitList[0]->isCanRecv);

    // The answer does two things at once: reward_list marks the free step \"a\" as taken, and
    // is_paid opens the paid track. The two flags therefore change places.
    EXPECT_FALSE(pass.ApplyClaim(Record().Set("is_paid", true).Set("reward_list", Json::Array({"a"}))));
    EXPECT_FALSE(pass.freePassUnitList[0]->isCanRecv);
    EXPECT_TRUE(pass.paidPassUnitList[0]->isCanRecv);
}

TEST(Passes, AStepWhoseGoalTheGameDoesNotKnowIsNeverReached) {
    PutRow(PassEventInfoData{.key = "P", .type = "PERIOD"});
    // The 5 points would be plenty for a goal of 1, so what holds the step back is its goal type.
    // The step still appears in realList, with 0 points.
    PutRow(PassEventRewardData{.key = "a", .event_id = "P", .priority = 1, .goal_amount = 1});
    AddPoints(5);
    NPassInfo pass(Json::Parse(R"({"event_id": "P", "condition_info": {
        "a": {"goal_type": "NOT_A_GOAL", "goal_value": "P", "goal_amount": "1"}}})"));
    ASSERT_EQ(pass.realList.size(), 1u);
    EXPECT_EQ(pass.GetCurPassPoint(*pass.realList[0]), 0);
    EXPECT_FALSE(pass.HasClaimable());
}

TEST(Passes, TheRunningSpecialPassIsCurrentAndClearOnlyBeyondItsLastGoal) {
    IngameNetManager::currentNetDateTime = {2025, 2, 1};
    // Its end is the current time, so this pass is over, while \"P\" runs until March. It is also
    // listed first in the answer, so taking the first record would choose wrongly.
    PutRow(PassSpecialEventInfoData{.key = "OLD", .start_time = "2024-01-01", .end_time = "2025-02-01"});
    PutRow(PassSpecialEventInfoData{.key = "P", .start_time = "2025-01-01", .end_time = "2025-03-01"});
    PassManager& passes = PassManager::Instance();
    passes.ReloadShopPasses(
        Json::Object({{"player_event_info_list", Json::Array({Json::Object({{"event_id", "OLD"}}), Record()})}}));
    passes.InitCurPassEvent();
    EXPECT_EQ(passes.sPassInfoList.front(), passes.curPassEvent);

    // 25 points reach the last goal of \"P\" but do not go beyond it, so the pass counts as clear
    // only from 26.
    AddPoints(25);
    EXPECT_FALSE(passes.CheckClearCurPassEvent());
    AddPoints(1);
    EXPECT_TRUE(passes.CheckClearCurPassEvent());
}

TEST(Passes, ACollectEventPassCountsAllPlayersUnlessItIsOnlySolo) {
    // The player has 40 points and all players together 90. This has to be loaded before the
    // passes are built, as they take their points from it.
    ASSERT_TRUE(CollectEvent::DataManager::Instance().LoadPlayerInfo(
        Json::Parse(R"({"player_collect_event_info": {"stack_num": 40}, "collect_event_total": "90"})")));
    // \"EV_TOGETHER_SOLO\" is shared although its key ends like the solo one. With a goal of 90,
    // the shared passes are reached at 90 points and the solo pass is not at 40.
    const std::tuple<const char*, int, int> cases[] = {{"EV_TOGETHER_SOLO", CPassInfo::kShared, 90},
                                                       {"EV_SOLO", CPassInfo::kSolo, 40},
                                                       {"EV", CPassInfo::kShared, 90}};
    for (const auto& [event, kind, points] : cases) {
        PutRow(PassCollectEventInfoData{.key = event});
        PutRow(PassEventRewardData{.key = std::string(event) + "_1", .event_id = event});
        // Doubled braces are literal ones to fmt, and {0} puts the event into both event_id and
        // the step's key, which must match the row above. The points come from the event although
        // the goal type is KILL_ENEMY.
        const CPassInfo pass(Json::Parse(fmt::format(R"({{"event_id": "{0}", "condition_info": {{"{0}_1": )"
                                                     R"({{"goal_type": "KILL_ENEMY", "goal_amount": "90"}}}}}})",
                                                     event)));
        EXPECT_EQ(pass.eventPassType, kind) << event;
        ASSERT_EQ(pass.freePassUnitList.size(), 1u);
        EXPECT_EQ(pass.freePassUnitList[0]->curPoint, points) << event;
        EXPECT_EQ(pass.freePassUnitList[0]->isCanRecv, points >= 90) << event;
        EXPECT_FALSE(pass.paidPassUnitList[0]->isCanRecv) << event;
    }
}

TEST(Passes, ANormalPassEndsAtItsEndTime) {
    IngameNetManager::currentNetDateTime = {2025, 2, 1};
    // The end itself already counts as over; one second later is still open.
    const std::pair<const char*, bool> cases[] = {{"2025-02-01 00:00:00", true}, {"2025-02-01 00:00:01", false}};
    for (const auto& [end, isOver] : cases) {
        const NPassInfo pass(Json::Object({{"event_id", "P"}, {"end_datetime", end}}));
        EXPECT_EQ(pass.isEndExpire, isOver) << end;
    }
}

TEST(ShopPrices, GoldLeavesTheWalletHereAndDiaWithTheAnswer) {
    NetDataUtil::PlayerId = "me";
    // PutRow hands back the stored row, so what SettlePrice changes can be read through account.
    // Its pid has to equal PlayerId for it to be the player's own wallet.
    const auto account = PutRow(PlayerInfoData{.pid = "me"});
    account->gold = account->dia = 100;
    Shop::Utility::SettlePrice({.cost_value = "gold", .cost_amount = 30});
    Shop::Utility::SettlePrice({.cost_value = "dia", .cost_amount = 30});
    // Gold falls from 100 to 70 at once. Dia stays at 100 here, because the server's answer brings
    // the new amount, and taking it here too would show the price twice.
    EXPECT_EQ(account->gold, 70);
    EXPECT_EQ(account->dia, 100);
}

}  // namespace
}  // namespace asteron
