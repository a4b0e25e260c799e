/*
 * Plays reward videos through AdsManager and checks when the reward is paid and when the battle
 * pause and the loading screen are lifted. A test that needs another ads_status sets it before
 * login, then calls Watch and moves time on with Play or single frames. The callback counts
 * rewards on a fixture that gtest builds anew for each test.
 */
#include "app/ads/ads_manager.h"
#include "app/game/game_manager.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

class Ads : public PlayedGame {
protected:
    void Watch() {
        AdsManager::instance->WatchAd([this] { ++rewards; });
    }

    static bool IsHeld() { return GameManager::instance->isBattlePause && NetConnection::IsLoadingShown(); }
    static bool IsReleased() { return !GameManager::instance->isBattlePause && !NetConnection::IsLoadingShown(); }

    void ExpectOnlyAWholeVideoToPay() {
        Watch();
        // Three seconds outlast the one-second payment delay, so a reward still due would show.
        Play("tap SkipAd\nwait 3");
        EXPECT_EQ(rewards, 0);
        EXPECT_TRUE(IsReleased());

        Watch();
        // The hold outlives the video: 0.5 seconds after the button goes nothing is paid, and 0.6
        // more, 1.1 in all, passes the one-second mark.
        Play("wait-for SkipAd\nwait-gone SkipAd\nwait 0.5");
        EXPECT_EQ(rewards, 0);
        EXPECT_TRUE(IsHeld());
        Play("wait 0.6");
        EXPECT_EQ(rewards, 1);
        EXPECT_TRUE(IsReleased());
    }

    int rewards = 0;
};

TEST_F(Ads, NetworkBIsPreferredAndPaysASecondAfterAWholeVideo) {
    Play("login");
    ExpectOnlyAWholeVideoToPay();
    EXPECT_TRUE(AdsManager::instance->VideoIsLoaded());
}

TEST_F(Ads, NetworkAStepsInAndItsClosingDoesNotEndTheHold) {
    Play("config ads_status only-a\nlogin");
    ExpectOnlyAWholeVideoToPay();
}

TEST_F(Ads, AVideoThatDoesNotPlayPaysNothingAndTheAdRemovalNeedsNone) {
    Play("config ads_status broken\nlogin");
    for (int network = 0; network < 2; ++network) {
        Watch();
        player.RunFrame();
        player.RunFrame();
        EXPECT_TRUE(IsReleased());
    }
    EXPECT_EQ(rewards, 0);
    PlayerInfo()->ad_remove = true;
    Watch();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(IsReleased());
}

TEST_F(Ads, TheEndOfAVideoLiftsOnlyItsOwnPause) {
    Play("login");
    GameManager::instance->PauseBattle();
    Watch();
    Play("wait-for SkipAd\nwait 7");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(GameManager::instance->isBattlePause);

    GameManager::instance->ResumeBattle();
    Watch();
    // With a restart pending, the end of the video hides the loading screen but leaves the battle
    // paused.
    NetConnection::isNeedRestart = true;
    Play("tap SkipAd\nwait 1");
    EXPECT_TRUE(GameManager::instance->isBattlePause);
    EXPECT_FALSE(NetConnection::IsLoadingShown());
}

TEST_F(Ads, FourFailedLoadsOfEachNetworkEarnOneRewardWithoutAVideo) {
    Play("config ads_status none\nlogin");
    player.RunUntil([] { return Time::RealNow() > 24; }, 24);
    Watch();
    Play("wait-for \"광고 요청중입니다\"\nwait 2");
    EXPECT_EQ(rewards, 0);
    // No frame is run between these two calls, and together they pay once.
    Watch();
    Watch();
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace asteron
