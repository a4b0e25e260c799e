/*
 * Checks how a chat connection starts, fails and runs out, first on ChatManager alone and then
 * through scripted play. Tests that need a failing service put their own factory into
 * ChatService::create, which must happen before the service is created.
 */
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "platform/chat/stand_in_chat_service.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_view_manager.h"
#include "tests/support/frames.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

class UnsubscribableService : public StandInChatService {
    void Subscribe(const std::string&, Completion<> done) override {
        // The caller's completion is passed on with another channel name, so the caller hears the
        // outcome for that channel and not for the one it asked for.
        StandInChatService::Subscribe("no such channel", std::move(done));
    }
};

class ServiceWithoutChannels : public StandInChatService {
    void GetChannels(int, int, Completion<std::vector<ChatChannel>> done) override { done(std::nullopt, {}); }
};

TEST(ChatConnection, CompletesWithoutAChannel) {
    ChatService::create = [](Node& home) -> Ref<ChatService> { return home.AddComponent<ServiceWithoutChannels>(); };
    ChatManager::Init();
    ChatManager::Connect("me");
    RunSeconds(1);
    // An answer without a channel list must still end the attempt. The trying flag is cleared and
    // the idle countdown stands at its full value.
    EXPECT_FALSE(ChatManager::isConnectTrying);
    EXPECT_EQ(ChatManager::remainChatOnTimeSec, ChatManager::resetChatOnTimeSec);
}

TEST(ChatBanner, IsSkippedOutsideTheGameScene) {
    EXPECT_NO_THROW(ChatViewManager::Announce({.pid = "rival"}));
    EXPECT_NO_THROW(ChatViewManager::AnnounceOwn(E::ItemType::equip, "1"));
}

class ChatScreen : public PlayedGame {
protected:
    ChatScreen() : PlayedGame("mid") {}
};

/// A base of its own, so that the service is replaced before the game starts.
struct WithoutSubscriptions {
    WithoutSubscriptions() {
        ChatService::create = [](Node& home) -> Ref<ChatService> { return home.AddComponent<UnsubscribableService>(); };
    }
};

// Bases are constructed in the order listed, so the factory is replaced before ChatScreen starts
// the game. With the two swapped, the game would start with the earlier factory.
class RefusedChat : WithoutSubscriptions, public ChatScreen {};

TEST_F(RefusedChat, IsNotAnnouncedAsConnected) {
    Play("login\ntap ChatLine\nwait 2");
    PlayerInfo()->guild_id = "7";
    Play("tap Channel2\nwait 0.5\nexpect \"채널에 접속합니다\"\nexpect-not \"채널에 연결되었습니다\"");
}

TEST_F(ChatScreen, AnIdleConnectionClosesAndATapOnTheInputOpensItAgain) {
    Play("login\ntap ChatLine\nwait-for ChatRow 20");
    // Shortens the idle time to 5 seconds. After 3 seconds the connection is still open, and after
    // 4 more, 7 in all, it has closed.
    ChatManager::remainChatOnTimeSec = 5;
    Play("wait 3");
    EXPECT_TRUE(ChatManager::isConnected);
    Play("wait 4");
    EXPECT_FALSE(ChatManager::isConnected);
    Play("tap ChatInput\nwait 1\ntype \"다시\"\nkey enter\nwait-for ChatRow/\"다시\"");
}

}  // namespace
}  // namespace asteron
