/*
 * Checks on which tab the pass popup opens, given the tab asked for, whether a tap asked for it
 * and whether the event pass is on offer. The fixture logs in first, and each check then opens and
 * closes the popup once.
 */
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "shop/pass_shop/shop_pass_popup.h"
#include "shop/passes/pass_manager.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"

namespace asteron {
namespace {

using Shop::PassType;

/// The sample account that is past everything has a special event pass running.
class PassTabs : public PlayedGame {
protected:
    PassTabs() : PlayedGame("late") { Play("login"); }

    // The page is read before the popup closes, and the wait for it to go ensures that the next
    // call finds its own popup and not the one before.
    PassType Opened(bool isOnClick, PassType tabType) {
        GameSceneUI::Instance()->MovePass(isOnClick, tabType);
        Play("wait-for ShopPassPopup\nwait 0.5");
        const Ref<ShopPassPopup> popup = Node::Root().GetComponentInChildren<ShopPassPopup>();
        const PassType page = popup->currentPage();
        popup->Close();
        Play("wait-gone ShopPassPopup");
        return page;
    }
};

TEST_F(PassTabs, ATapPrefersTheRunningEventWhileItsButtonIsShown) {
    // Without a running event and its button, the first expectation below could not show that a
    // tap prefers the event to DAILY.
    ASSERT_TRUE(PassManager::Instance().GetCurPassEventInfo());
    ASSERT_TRUE(GameManager::instance->passEventButtonObj->IsActiveSelf());
    EXPECT_EQ(Opened(true, PassType::DAILY), PassType::EVENT);
    EXPECT_EQ(Opened(false, PassType::STAGE), PassType::STAGE) << "another screen asked for that tab";

    // The server's clock, which decides whether the button shows, is before the event.
    const ReplacedAction early("get_server_time", [](server::Context&, const server::Params&) {
        return Json::Object({{"server_time", "2023-06-01 00:00:00"}});
    });
    EXPECT_EQ(Opened(true, PassType::DAILY), PassType::DAILY);
    EXPECT_EQ(Opened(false, PassType::EVENT), PassType::DAILY) << "the event's tab is not there to open";
    EXPECT_FALSE(GameManager::instance->passEventButtonObj->IsActiveSelf());
}

}  // namespace
}  // namespace asteron
