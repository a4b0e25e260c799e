#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/schema/enums.h"
#include "engine/component.h"
#include "platform/chat/chat_service.h"

namespace asteron {

/// The player's connection to the chat service and the latest messages, for the whole process. The world chat and the
/// guild chat share one channel; a message's header tells them apart.
class ChatManager : public Component {
public:
    /// Once, before the first scene.
    static void Init();

    static void Connect(const std::string& userId);
    static void Disconnect();
    static void GetChannelList();

    /// Switches the mode. `callback` learns whether the subscription succeeded.
    static void SubscribeChannel(E::ChatMode chatMode, std::function<void(bool)> callback = {});
    static void SubscribeChannel(const std::string& channelId, std::function<void(bool)> callback = {});

    /// Does nothing while disconnected.
    static void SendMessage(const std::string& message);
    static std::string MakeSendMessage(const std::string& message);

    /// Bring the chat member's nickname and portrait in step with the account.
    static void CheckNickname();
    static void CheckProfile();

    static void AddMessage(E::ChatMode chatMode, const ChatMessage& message, bool isShowSimpleChat);

    static bool IsJoinGuild();
    static std::string GuildName();

    static inline bool isConnected = false;

    /// From the connect call until the channel is subscribed.
    static inline bool isConnectTrying = false;

    /// Real seconds until an idle connection is closed, and what any activity sets them back to.
    static inline int remainChatOnTimeSec = 0;
    static inline int resetChatOnTimeSec = 600;

    /// The ids of the players reported since the start, and of those blocked.
    static inline std::vector<std::string> declareUserList;
    static inline std::vector<std::string> blockUserList;

    static inline std::map<E::ChatMode, std::deque<ChatMessage>> messageDic;
    static inline E::ChatMode curChatMode = E::ChatMode::Channel_1;

private:
    static void CompleteConnection();
    static void OnMessageReceived(const ChatMessage& message);
    static void StoreByHeader(const ChatMessage& message);
    static Routine CoRetryChannelList();

    void Awake() override;
    void OnConnected();

    static inline Ref<ChatService> service;
    static inline std::optional<ChatMember> user;
    static inline std::optional<std::vector<ChatChannel>> channelList;
    static inline std::string curChannelId;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;
};

}  // namespace asteron
