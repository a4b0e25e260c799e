/*
 * Follows chat from a single text line to the queue of announcements: parsing and display, the
 * limit on fast sending, the message queue of each channel, and item drops. The first tests work
 * on plain values. The Chat fixture connects ChatManager as player "me" and feeds messages
 * straight into the service's receive handler.
 */
#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/schema/rows/equipment.h"
#include "core/store/net_data_util.h"
#include "social/chat/broad_cast.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_manager.h"
#include "social/chat/macro_cheker.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ChatLine, OnlyTheFirstThreeColonsEndAField) {
    // The text has colons of its own in "20:00" and ":)", which stay because only three separators
    // are used up. ":hi" has too few separators for a header and is kept whole as text.
    const ChatLine line = ChatLine::Parse("1:12:별빛:지금 20:00 :)");
    EXPECT_EQ(std::tie(line.mode, line.rank, line.guild, line.text), std::tuple("1", "12", "별빛", "지금 20:00 :)"));
    EXPECT_EQ(ChatLine::Parse(":hi").text, ":hi");
}

TEST(ChatLine, TheHeaderFollowsTheRankAndShowsAGuildLiterally) {
    // The ranks sit on the edges of each range: 1, 100 and 101 get different colours, while 0,
    // 100001 and the non-number "first" all count as unranked.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "#FF0000>1"},   {"100", "#009CFF>100"},    {"101", "#2C3DDD>101"},
        {"0", "[순위권 외]"}, {"100001", "[순위권 외]"}, {"first", "[순위권 외]"},
    };
    for (const auto& [rank, header] : cases) {
        EXPECT_THAT((ChatLine{.rank = rank, .guild = "-"}).Header(), HasSubstr(header));
    }
    EXPECT_EQ(ChatLine{.rank = "101"}.PortraitColor(), kBlack);
    EXPECT_THAT((ChatLine{.guild = "<size=999>"}).Header(), Not(HasSubstr("<size")));
}

TEST(ChatLine, APreviewIsCutAfterTwentyFiveCharacters) {
    // The limit covers the name and separator too. "가 : " is 4 characters, so 21 more make 25 and
    // fit, while a text of 22 is cut to 21 and gets the dots. The count is in characters, as "가"
    // takes several bytes in UTF-8.
    EXPECT_EQ(ChatLine{.text = std::string(21, 'a')}.Preview("가"), "가 : " + std::string(21, 'a'));
    EXPECT_EQ(ChatLine{.text = std::string(22, 'a')}.Preview("가"), "가 : " + std::string(21, 'a') + "...");
}

TEST(MacroCheker, TheWindowIsFixedAndABanRunsFromTheRefusal) {
    MacroCheker limit{.stackCount = 3, .isChecking = true};
    // After 15 seconds the window is over and the three counted messages no longer weigh.
    limit.Update(15);
    EXPECT_FALSE(limit.IsOverCount());

    // At 14 seconds the window is still open, so the count of 3 is refused. The ban then lasts 15
    // seconds from that refusal: it holds after 14 and ends after 1 more. Counted from the start
    // of the window, it would have ended after the first second.
    limit = {.stackTime = 14, .stackCount = 3, .isChecking = true};
    EXPECT_TRUE(limit.IsOverCount());
    limit.Update(14);
    EXPECT_TRUE(limit.IsBan());
    limit.Update(1);
    EXPECT_FALSE(limit.IsBan());
}

class Chat : public testing::Test {
protected:
    Chat() {
        NetDataUtil::PlayerId = "me";
        PutRow(PlayerInfoData{.pid = "me", .name = "나"});
        ChatManager::Init();
        ChatManager::Connect("me");
        RunSeconds(1);
    }

    // Calls the handler directly, so no subscription is involved and the mode at the head of the
    // content decides which queue is meant.
    static void Receive(const std::string& content, const std::string& sender = "other") {
        Node::Root().GetComponentInChildren<ChatService>()->onMessageReceived({content, {sender}});
    }

    // Member initialisers run before the constructor body, so both references are bound before
    // ChatManager::Init and rely on it leaving these two entries in place.
    const std::deque<ChatMessage>& world = ChatManager::messageDic[E::ChatMode::Channel_1];
    const std::deque<ChatMessage>& guild = ChatManager::messageDic[E::ChatMode::Channel_2];
};

TEST_F(Chat, TheGuildChatReachesOnlyTheSameGuild) {
    // Two ways to be turned away: the player has no guild yet, and then the player's guild has
    // another name than the sender's.
    Receive("1:0:-:nobody's guild");
    PlayerInfo()->guild_id = "7";
    PlayerInfo()->guild_name = "별빛";
    Receive("1:0:달빛:another guild");
    EXPECT_TRUE(guild.empty());

    ChatManager::SubscribeChannel(E::ChatMode::Channel_2);
    RunFrames();
    ChatManager::SendMessage("안녕");
    RunFrames();
    ASSERT_EQ(guild.size(), 1u);
    EXPECT_EQ(guild.front().content, "1:0:별빛:안녕");
    EXPECT_TRUE(world.empty());
}

TEST_F(Chat, KeepsTheLastFiftyAndNothingBlockedOrUnreadable) {
    for (int i = 0; i <= 50; ++i) {
        // That makes 51 messages, 0 to 50, so the first is pushed out and "1" becomes the front.
        // The three rejected ones below must neither appear at the back nor push out another from
        // the front.
        Receive("0:0:-:" + std::to_string(i));
    }
    ChatManager::blockUserList = {"pest"};
    Receive("0:0:-:spam", "pest");
    Receive("no header");
    Receive("5:0:-:unknown mode");
    EXPECT_EQ(world.front().content, "0:0:-:1");
    EXPECT_EQ(world.back().content, "0:0:-:50");
}

TEST_F(Chat, OwnDropsAreAnnouncedFirstAndTheServersOnlyOnce) {
    PutRow(EquipData{.id = "9", .name_text_id = "별의 장갑", .grade = "UU"});
    BroadCast queue;
    // Four pushes leave two announcements. The repeated rival drop counts once, and the server's
    // report of the player's own drop is left out because the local push, marked true, announces
    // it. That local one comes out first although it was pushed last.
    queue.Push({"rival", "<b>", E::ItemType::equip, "9", 1}, false);
    queue.Push({"rival", "<b>", E::ItemType::equip, "9", 1}, false);
    queue.Push({"me", "나", E::ItemType::equip, "9", 2}, false);
    queue.Push({"me", "나", E::ItemType::equip, "9"}, true);

    EXPECT_EQ(queue.Pop()->GetString(),
              "<color=cyan>나</color>님이 <color=yellow>UU등급 별의 장갑</color>을 획득하셨습니다 !!");
    EXPECT_THAT(queue.Pop()->GetString(), Not(HasSubstr("<b>")));
    EXPECT_FALSE(queue.IsValid());
}

}  // namespace
}  // namespace asteron
