/*
 * Checks the collect event at two levels: plain tests put rows and JSON straight into the client's
 * model, and fixture tests play the popup against the local server. `DataManager` keeps its state
 * in statics and one shared instance, so a model test sets the row, clock or record it needs
 * before it reads. The fixture tests that need special server data log in, edit the account on the
 * server by its pid, and log in again so that the client loads the edit.
 */
#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "server/context.h"
#include "server/local_server.h"
#include "shop/passes/pass_kinds.h"
#include "story_pvp/collect_event/data_manager.h"
#include "story_pvp/collect_event/dungeon_tab_view.h"
#include "story_pvp/collect_event/pass_tab_view.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"

namespace asteron::CollectEvent {
namespace {

TEST(CollectEventModel, ShowsUntilItsOverTimeAndDropsUntilItsEnd) {
    DataManager::SetCheckEventTime(DateTime(2024, 3, 10));
    EXPECT_TRUE(DataManager::isOverExpire && DataManager::isEndExpire) << "without an event";

    const auto event = PutRow(CollectEventInfoData{.id = "event",
                                                   .start_time = "2024-03-05 00:00:00",
                                                   .end_time = "2024-03-19 23:00:00",
                                                   .over_time = "2024-03-26 00:00:00"});
    // Each moment sits on a boundary. The start second already counts as running and the second
    // before it does not. At `end_time` only `isEndExpire` turns true, and `isOverExpire` follows
    // a week later at `over_time`, so between the two the event still shows but no longer drops.
    const std::tuple<const char*, bool, bool> cases[] = {{"2024-03-04 23:59:59", true, true},
                                                         {"2024-03-05 00:00:00", false, false},
                                                         {"2024-03-19 23:00:00", false, true},
                                                         {"2024-03-26 00:00:00", true, true}};
    for (const auto& [now, isOver, isEnded] : cases) {
        DataManager::SetCheckEventTime(DateTime::Parse(now));
        EXPECT_EQ(DataManager::isOverExpire, isOver) << now;
        EXPECT_EQ(DataManager::isEndExpire, isEnded) << now;
    }
    EXPECT_EQ(PeriodText(*event), "2024. 3. 5 ~ 2024. 3. 19 23시까지");
}

TEST(CollectEventModel, ALoadKeepsItsCoinRecordAndAnUnreadableTotal) {
    DataManager& model = DataManager::Instance();
    PutRow(CollectEventInfoData{.id = "event", .event_dungeon_play_need_count = {5, 6, 7}});
    // An answer without `collect_event_total` is turned down, even though it has the player's
    // record.
    EXPECT_FALSE(model.LoadPlayerInfo(Json::Parse(R"({"player_collect_event_info":{}})")));
    ASSERT_TRUE(model.LoadPlayerInfo(Json::Parse(R"({"player_collect_event_info":{},"collect_event_total":"90"})")));
    const auto coins = DataManager::GetCurEventCoinInfo();

    // "many" cannot be read as a number, so the total must stay at the 90 of the load before.
    ASSERT_TRUE(model.LoadPlayerInfo(Json::Parse(
        R"({"player_collect_event_info":{"num":10,"stack_num":40,"play_count":7},"collect_event_total":"many"})")));
    // `coins` was taken before the second load. The 5 added through it must reach the model, which
    // holds only if a load fills the existing record instead of replacing it: 10 + 5 coins, and 40
    // + 5 for the stacked count.
    coins->AddCount(5);
    EXPECT_EQ(DataManager::Coins(), 15);
    EXPECT_EQ(DataManager::GetPassPoint("SOLO"), 45);
    EXPECT_EQ(DataManager::GetPassPoint("A_TOGETHER_B"), 90);
    // Seven plays lie past the three listed needs, and the last entry applies.
    EXPECT_EQ(model.GetNeedEventCoinCount(), 7);

    // The exchange answer speaks of another event, so this event's coins stay as they are.
    model.ApplyExchange(Json::Parse(R"({"buy_event_shop":{"player_collect_event_info":[{"event_id":"other"}]}})"));
    EXPECT_EQ(DataManager::Coins(), 15);
}

TEST(CollectEventModel, AnOfferSellsOutAtItsLimitUnlessItHasNone) {
    // A limit of -1 means no limit; otherwise the offer is valid only while fewer have been bought
    // than the limit.
    const std::tuple<int, int, bool> cases[] = {{2, 1, true}, {2, 2, false}, {-1, 1, true}};
    for (const auto& [limit, bought, isValid] : cases) {
        ExchangeItemInfo item(MakeRow(ContentsEventShopData{.purchase_limit = limit}));
        item.UpdatePlayerData(MakeRow(PlayerContentsEventShopData{.buy_count = bought}));
        EXPECT_EQ(item.isValid(), isValid) << bought << " of " << limit;
    }
}

using CollectEventGame = PlayedGame;

TEST_F(CollectEventGame, TheOpenPopupCountsTheCoinsThatTheServerCounts) {
    Play("login\ntap CollectEventButton\nwait-for CollectEventPopup\ntap Start\nexpect \"무지개 알이 부족합니다.\"");
    const BigInteger before = DataManager::Coins();
    Play("wait 10\nkey escape");
    const BigInteger counted = DataManager::Coins();
    EXPECT_GT(counted, before);

    // The reopened popup may not fall below what the open one had counted. The margin of 2 leaves
    // room for coins that come in meanwhile.
    Play("tap CollectEventButton\nwait-for CollectEventPopup");
    EXPECT_GE(DataManager::Coins(), counted);
    EXPECT_LE(DataManager::Coins(), counted + 2);
}

class CollectEventTeam : public PlayedGame {
protected:
    CollectEventTeam() : PlayedGame("mid") {}
};

// The server takes no team with a hero twice, and the stage team's leader always leads here.
TEST_F(CollectEventTeam, TheLeaderHoldsTheFirstSlotAloneAndStaysInIt) {
    Play("login");
    player.GetBackend().Server().Edit(asteron::PlayerInfo()->pid, [](server::Context& context) {
        const std::string leader = context.rows.FindBy(&PlayerPresetData::num, 0)->char_1;
        constexpr int kEventTeam = CollectEventDungeonTabView::EVENT_COLLECT_PRESET_NUM;
        const auto stored = context.rows.FindBy(&PlayerPresetData::num, kEventTeam);
        // Keeping the stored id makes this row take the place of the old team; a new id beside it
        // would leave two rows with the same `num`.
        PlayerPresetData eventTeam{.id = stored ? stored->id : context.NewId(), .num = kEventTeam};
        eventTeam.Char(1) = eventTeam.Char(2) = leader;
        context.rows.Put(std::move(eventTeam));
    });
    // The leader keeps slot 1, where no button is offered, and the repeated hero is dropped from
    // slot 2, which shows its empty silhouette.
    Play(
        "login\ntap CollectEventButton\nwait-for CollectEventPopup\nexpect-not Slot1/IconButton\nexpect "
        "Slot2/silhouetteObj");
}

using CollectEventPass = CollectEventTeam;

// The strip opens with the last reached row at its left edge, and never runs past the end of its rows.
TEST_F(CollectEventPass, TheStripOpensAtTheLastReachedRow) {
    Play("login");
    struct Opened {
        float x;
        // How far the strip is wider than its parent, and so the furthest that it can move to the
        // left.
        float end;
    };
    const auto openedAt = [this](const BigInteger& total) {
        player.GetBackend().Server().Edit(asteron::PlayerInfo()->pid, [&](server::Context& context) {
            context.Shared<BigInteger>("collect_event_total") = total;
        });
        Play("login\ntap CollectEventButton\nwait-for CollectEventPopup\ntap Tabs/\"패스\"\nwait 1");
        const Ref<Node> strip = Node::Root().GetComponentInChildren<CollectEventPassTabView>()->node->Find("Strip");
        return Opened{.x = strip->AnchoredPosition().x, .end = strip->Size().x - strip->Parent()->Size().x};
    };
    const auto pass = DataManager::GetPassInfo(CPassInfo::kShared);
    ASSERT_TRUE(pass);
    ASSERT_GT(pass->realList.size(), 6U);
    EXPECT_FLOAT_EQ(openedAt(BigInteger()).x, 0) << "no row reached";
    // With the third row at the left edge, the two rows before it make up the 660.
    EXPECT_FLOAT_EQ(openedAt(pass->realList.at(2)->goal_amount).x, -660) << "three rows reached";
    const Opened all = openedAt(pass->realList.back()->goal_amount);
    // Shows that the position for three rows was not already cut short by the end of the strip.
    EXPECT_GT(all.end, 660);
    EXPECT_NEAR(all.x, -all.end, 0.5f) << "every row reached";
}

}  // namespace
}  // namespace asteron::CollectEvent
