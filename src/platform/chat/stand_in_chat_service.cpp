/*
 * Plays a chat server from memory, answering requests through routines that `Later` starts.
 * `Connect` has to take effect before `Subscribe`, which refuses while `isConnected` is false and
 * otherwise starts the small talk. The player's messages and the sample lines both end in
 * `Deliver`, where `isSubscribed` decides whether they reach `onMessageReceived`. `Unsubscribe`
 * clears that flag at once, and `Disconnect` does so through it.
 */
#include "platform/chat/stand_in_chat_service.h"

#include <array>

namespace asteron {
namespace {

constexpr const char* kChannel = "asteron-1";
constexpr const char* kSmallTalk = "CoSmallTalk";
constexpr int kNotFound = 404;

/// Long enough for the channel list, which is asked for as the connection is answered, to arrive first.
constexpr float kHandshakeSeconds = 0.3f;
constexpr float kFirstLineSeconds = 8;
constexpr float kBetweenLinesSeconds = 45;

struct Speaker {
    const char* id;
    const char* name;
    const char* portrait;
    int rank;
    const char* guild;
};

constexpr std::array kSpeakers{
    Speaker{"rival-01", "달빛검사", "portrait_001", 1, "별빛원정대"},
    Speaker{"rival-04", "고구마왕", "portrait_004", 4, "-"},
    Speaker{"rival-09", "번개발", "portrait_009", 9, "별빛원정대"},
    Speaker{"rival-17", "호떡장인", "portrait_017", 17, "-"},
    Speaker{"rival-36", "새싹용사", "", 0, "-"},
};

constexpr std::array kLines{
    "안녕하세요! 오늘도 즐거운 모험 되세요",
    "보스가 안 잡히면 공격력부터 올려 보세요",
    "속성 상성을 맞추니까 훨씬 빨라졌어요",
    "드론 보이면 꼭 눌러 주세요 🎁",
    "방금 시작했는데 영웅들이 귀엽네요",
    "장비 다섯 개 모이면 합성하는 거 잊지 마세요",
    "저녁 여덟 시부터는 골드가 두 배래요",
    "아르바이트 레벨 올려 두면 골드가 쏠쏠해요",
    "피버 타임에 보스 부르면 금방 잡아요",
    "오늘 출석 보상 다들 받으셨나요?",
    "드디어 승급했습니다 ✨",
};

}  // namespace

void StandInChatService::Connect(const std::string& memberId, Completion<ChatMember> done) {
    Later([this, memberId, done] {
        // Connecting again with the same id keeps the nickname and picture set before; another id
        // starts with blank ones.
        if (member.id != memberId) {
            member = {.id = memberId};
        }
        isConnected = true;
        done(std::nullopt, member);
        // `isConnected` is read again after the wait, since a `Disconnect` may have run in
        // between.
        Later([this] { isConnected ? onConnected() : onDisconnected(); }, kHandshakeSeconds);
    });
}

void StandInChatService::Disconnect(Completion<> done) {
    Unsubscribe(kChannel);
    Later([this, done] {
        isConnected = false;
        done(std::nullopt);
        onDisconnected();
    });
}

void StandInChatService::GetChannels(int offset, int limit, Completion<std::vector<ChatChannel>> done) {
    // A caller that pages gets the one channel at offset 0 and an empty list at offset 1, which is
    // no error.
    Later([=] { done(std::nullopt, std::vector(offset == 0 && limit > 0 ? 1 : 0, ChatChannel{kChannel})); });
}

void StandInChatService::Subscribe(const std::string& channelId, Completion<> done) {
    Later([this, channelId, done] {
        // A refused request also ends a subscription that stood before.
        isSubscribed = isConnected && channelId == kChannel;
        if (!isSubscribed) {
            return done(ChatError{kNotFound, "no such channel"});
        }
        RestartRoutine(kSmallTalk, CoSmallTalk());
        done(std::nullopt);
    });
}

void StandInChatService::Unsubscribe(const std::string&) {
    isSubscribed = false;
    // `linesSpoken` is left alone, so a later subscription goes on with the next line.
    StopRoutine(kSmallTalk);
}

void StandInChatService::SendMessage(const std::string& channelId, const std::string& content) {
    if (channelId == kChannel) {
        // The sender is read when the routine runs, and the echo is dropped if the player has
        // unsubscribed by then.
        Later([this, content] { Deliver({content, {member.id, member.nickname, member.profile_url}}); });
    }
}

void StandInChatService::SetNickname(const std::string&, const std::string& nickname, Completion<ChatMember> done) {
    member.nickname = nickname;
    Later([this, done] { done(std::nullopt, member); });
}

void StandInChatService::SetProfileUrl(const std::string&, const std::string& url, Completion<ChatMember> done) {
    member.profile_url = url;
    Later([this, done] { done(std::nullopt, member); });
}

void StandInChatService::Later(Action answer, float seconds) {
    StartRoutine(CoLater(std::move(answer), seconds));
}

// `answer` is taken by value so that the coroutine's frame owns it; a reference would dangle once
// `Later` returns.
Routine StandInChatService::CoLater(Action answer, float seconds) {
    co_await RealSeconds(seconds);
    answer();
}

// The sample players write the game's own header: world chat, rank and guild.
Routine StandInChatService::CoSmallTalk() {
    co_await RealSeconds(kFirstLineSeconds);
    while (true) {
        const size_t turn = linesSpoken++;
        const Speaker& speaker = kSpeakers[turn % kSpeakers.size()];
        // Turn 0 gives "0:1:별빛원정대:" and then the first line.
        Deliver({fmt::format("0:{}:{}:{}", speaker.rank, speaker.guild, kLines[turn % kLines.size()]),
                 {speaker.id, speaker.name, speaker.portrait}});
        co_await RealSeconds(kBetweenLinesSeconds);
    }
}

void StandInChatService::Deliver(const ChatMessage& message) {
    if (isSubscribed) {
        onMessageReceived(message);
    }
}

}  // namespace asteron
