/*
 * Declares a chat service that keeps its whole state in four private fields, which the public
 * calls change and the routines read when they wake.
 */
#pragma once

#include <string>

#include "platform/chat/chat_service.h"

namespace asteron {

/// A chat service with one channel, which echoes what the player sends and in which a few sample players talk.
class StandInChatService : public ChatService {
public:
    void Initialize(const std::string&) override {}
    void Connect(const std::string& memberId, Completion<ChatMember> done) override;
    void Disconnect(Completion<> done) override;
    void GetChannels(int offset, int limit, Completion<std::vector<ChatChannel>> done) override;
    void Subscribe(const std::string& channelId, Completion<> done) override;
    void Unsubscribe(const std::string& channelId) override;
    void SendMessage(const std::string& channelId, const std::string& content) override;
    void SetNickname(const std::string& memberId, const std::string& nickname, Completion<ChatMember> done) override;
    void SetProfileUrl(const std::string& memberId, const std::string& url, Completion<ChatMember> done) override;

private:
    // With the default of 0 the answer still goes through a routine.
    void Later(Action answer, float seconds = 0);
    Routine CoLater(Action answer, float seconds);
    Routine CoSmallTalk();
    void Deliver(const ChatMessage& message);

    // Has an empty id until the first `Connect`, and outlives a `Disconnect`.
    ChatMember member;
    bool isConnected = false;
    // Becomes true only while `isConnected` is; `Disconnect` clears this one first.
    bool isSubscribed = false;
    // Counts turns, even those that `Deliver` drops, and is never reset.
    size_t linesSpoken = 0;
};

}  // namespace asteron
