#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

struct ChatMember {
    std::string id;
    std::string nickname;
    std::string profile_url;
};

struct ChatChannel {
    std::string id;
};

struct ChatMessage {
    struct Sender {
        std::string id;
        std::string name;
        std::string profile;
    };

    std::string content;
    Sender sender;
};

struct ChatError {
    std::string ToJsonText() const;

    int code = 0;
    std::string message;
};

/// The client of the chat service. Completions and events come on the main thread, in a later frame than the call.
class ChatService : public Component {
public:
    /// The result means nothing when there is an error.
    template <class... Result>
    using Completion = std::function<void(const std::optional<ChatError>&, const Result&...)>;

    /// Puts a client on a node. It starts as the stand-in, which reaches no service.
    static std::function<Ref<ChatService>(Node& home)> create;

    virtual void Initialize(const std::string& projectId) = 0;
    virtual void Connect(const std::string& memberId, Completion<ChatMember> done) = 0;
    virtual void Disconnect(Completion<> done) = 0;
    virtual void GetChannels(int offset, int limit, Completion<std::vector<ChatChannel>> done) = 0;
    virtual void Subscribe(const std::string& channelId, Completion<> done) = 0;
    virtual void Unsubscribe(const std::string& channelId) = 0;
    virtual void SendMessage(const std::string& channelId, const std::string& content) = 0;
    virtual void SetNickname(const std::string& memberId, const std::string& nickname, Completion<ChatMember> done) = 0;
    virtual void SetProfileUrl(const std::string& memberId, const std::string& url, Completion<ChatMember> done) = 0;

    Event<> onConnected;
    Event<> onDisconnected;
    Event<const ChatError&> onErrorReceived;
    Event<const ChatMessage&> onMessageReceived;
};

}  // namespace asteron
