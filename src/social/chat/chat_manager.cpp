/*
 * Keeps one chat connection in static state and sorts what arrives into a message queue per mode.
 * Connecting runs in stages: Connect logs the player in and asks for the channels, OnConnected
 * waits for that list if need be, and CompleteConnection subscribes and refreshes the chat window.
 * Outgoing text gets a header with mode, rank and guild. Incoming text is filtered by sender and
 * by that header, stored, and then shown through ChatViewManager if there is one.
 */
#include "social/chat/chat_manager.h"

#include <algorithm>

#include "base/config.h"
#include "base/format.h"
#include "base/runs.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_view_manager.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {
namespace {

constexpr size_t kStoredMessages = 50;
constexpr int kChannelPageSize = 30;
constexpr float kChannelRetrySeconds = 10;

/// The service's own message for this error is meant for the player.
constexpr int kErrorShownToPlayer = 407;

void LogChat(std::string_view line) {
    Log::Info("<color=gray>[Chat]</color> {}", line);
}

int MyStageRank() {
    return StageRankingManager::instance ? StageRankingManager::myRank.rank : 0;
}

}  // namespace

void ChatManager::Init() {
    const Ref<Node> home = Node::Create("ChatManager");
    home->KeepAcrossScenes();
    home->AddComponent<ChatManager>();
}

void ChatManager::Awake() {
    service = ChatService::create(*node);
    service->Initialize(Config::Get("chat_project_id"));
    Listen(service->onConnected, &ChatManager::OnConnected);
    // The channel list is kept through a disconnect, so the next OnConnected can subscribe at once
    // instead of waiting for it.
    Listen(service->onDisconnected, [] { isConnected = isConnectTrying = false; });
    Listen(service->onErrorReceived, [] { isConnectTrying = false; });
    service->onMessageReceived.Add(OnMessageReceived);
}

void ChatManager::Connect(const std::string& userId) {
    if (isConnected) {
        return;
    }
    // Stays set after a successful login, until CompleteConnection, an error or a disconnect
    // clears it; the chat tabs ignore taps meanwhile.
    isConnectTrying = true;
    service->Connect(userId, [](const std::optional<ChatError>& error, const ChatMember& member) {
        if (!error) {
            // Must come before GetChannelList, which returns at once while this is false.
            isConnected = true;
            user = member;
            return GetChannelList();
        }
        LogChat("Chat Connect Error - " + error->ToJsonText());
        isConnectTrying = false;
        if (error->code == kErrorShownToPlayer) {
            SimpleNoti::Show(error->message);
        }
    });
}

void ChatManager::Disconnect() {
    if (isConnected && service) {
        service->Disconnect([](const std::optional<ChatError>&) { isConnected = false; });
    }
}

void ChatManager::GetChannelList() {
    if (!isConnected) {
        return;
    }
    service->GetChannels(0, kChannelPageSize, [](const std::optional<ChatError>& error, const auto& channels) {
        if (error) {
            return LogChat("getChannels Exception Log => " + error->ToJsonText());
        }
        channelList = channels;
        // try_emplace leaves a queue that already holds messages as it is, so fetching the
        // channels again loses none of them.
        messageDic.try_emplace(E::ChatMode::Channel_1);
        messageDic.try_emplace(E::ChatMode::Channel_2);
    });
}

void ChatManager::OnConnected() {
    if (channelList) {
        CompleteConnection();
    } else {
        RestartRoutine("CoRetryChannelList", CoRetryChannelList());
    }
}

Routine ChatManager::CoRetryChannelList() {
    // Waiting before the first check gives the request made by Connect time to be answered. A list
    // that arrives after 3 seconds is noticed at 10; without one, a new request goes out at 10, at
    // 20 and so on.
    co_await Seconds(kChannelRetrySeconds);
    while (!channelList) {
        GetChannelList();
        co_await Seconds(kChannelRetrySeconds);
    }
    CompleteConnection();
}

void ChatManager::CompleteConnection() {
    isConnected = true;
    isConnectTrying = false;
    SubscribeChannel(curChatMode);
    // Has to be set before RefreshChannel, whose countdown starts only when there is time left.
    remainChatOnTimeSec = resetChatOnTimeSec;
    if (ChatViewManager::instance) {
        ChatViewManager::instance->RefreshChannel();
    }
}

void ChatManager::SubscribeChannel(E::ChatMode chatMode, std::function<void(bool)> callback) {
    // The mode changes before the service answers, and even when there is no channel. Both modes
    // use the first channel, so a switch leaves and rejoins the same one.
    curChatMode = chatMode;
    if (channelList && !channelList->empty()) {
        SubscribeChannel(channelList->front().id, std::move(callback));
    }
}

void ChatManager::SubscribeChannel(const std::string& channelId, std::function<void(bool)> callback) {
    if (!curChannelId.empty()) {
        service->Unsubscribe(curChannelId);
    }
    curChannelId = channelId;
    service->Subscribe(channelId, [callback = std::move(callback)](const std::optional<ChatError>& error) {
        if (callback) {
            callback(!error);
        }
    });
}

void ChatManager::SendMessage(const std::string& message) {
    if (isConnected && !message.empty()) {
        remainChatOnTimeSec = resetChatOnTimeSec;
        service->SendMessage(curChannelId, MakeSendMessage(message));
    }
}

std::string ChatManager::MakeSendMessage(const std::string& message) {
    // A player of rank 12 without a guild who types hi sends the mode's number followed by
    // :12:-:hi. StoreByHeader takes the mode and the guild from this header, so its layout must
    // stay what ChatLine::Parse reads.
    return Format("{0}:{1}:{2}:", static_cast<int>(curChatMode), MyStageRank(), GuildName()) + message;
}

void ChatManager::CheckNickname() {
    if (!user || (!user->nickname.empty() && user->nickname == PlayerInfo()->name)) {
        return;
    }
    service->SetNickname(NetConnection::playerId, PlayerInfo()->name, [](const auto& error, const ChatMember& member) {
        if (error) {
            return LogChat("setNickname Exception Log => " + error->ToJsonText());
        }
        user = member;
    });
}

void ChatManager::CheckProfile() {
    if (!user || (!user->profile_url.empty() && user->profile_url == PlayerInfo()->mascot_id)) {
        return;
    }
    const auto onSet = [](const std::optional<ChatError>& error, const ChatMember& member) {
        if (error) {
            return LogChat("setProfileUrl Exception Log => " + error->ToJsonText());
        }
        user = member;
        LogChat("setprofile : " + member.profile_url);
    };
    service->SetProfileUrl(NetConnection::playerId, PlayerInfo()->mascot_id, onSet);
}

void ChatManager::OnMessageReceived(const ChatMessage& message) {
    if (std::ranges::count(blockUserList, message.sender.id) > 0) {
        return;
    }
    StoreByHeader(message);
    // The player's own message brings the list back to the newest end, even after scrolling back.
    // It is stored first, so that its row can be there.
    if (ChatViewManager::instance && message.sender.id == NetConnection::playerId) {
        ChatViewManager::instance->SetNormalizedScrollPosition(0);
    }
}

void ChatManager::StoreByHeader(const ChatMessage& message) {
    const ChatLine line = ChatLine::Parse(message.content);
    const std::optional<int> mode = TryParseInt(line.mode);
    if (!mode) {
        return Log::Error("Exception message pasing error");
    }
    const auto chatMode = static_cast<E::ChatMode>(*mode);
    // Players without a guild all write "-", which makes no guild of them.
    const bool isOfMyGuild = IsJoinGuild() && line.guild == GuildName();
    // World messages are kept for everyone, guild messages only when the sender's guild is the
    // player's, since both arrive over the same channel. A number that is neither mode is dropped.
    if (chatMode == E::ChatMode::Channel_1 || (chatMode == E::ChatMode::Channel_2 && isOfMyGuild)) {
        AddMessage(chatMode, message, true);
    }
}

void ChatManager::AddMessage(E::ChatMode chatMode, const ChatMessage& message, bool isShowSimpleChat) {
    std::deque<ChatMessage>& messages = messageDic[chatMode];
    messages.push_back(message);
    // One message comes in per call, so dropping one is enough to hold the queue at 50: the 51st
    // pushes out the first. Storing precedes RefreshMessage because the list takes its new row
    // from the message stored last.
    if (messages.size() > kStoredMessages) {
        messages.pop_front();
    }
    const Ref<ChatViewManager> view = ChatViewManager::instance;
    if (!view) {
        return;
    }
    if (chatMode == curChatMode) {
        view->RefreshMessage();
    }
    if (isShowSimpleChat) {
        view->ShowSimpleChat(message);
    }
    // With the window closed, incoming messages do not count as activity, so a busy channel cannot
    // keep an unused connection open.
    if (view->IsOpen()) {
        remainChatOnTimeSec = resetChatOnTimeSec;
    }
}

// The connection outlives a restart, during which there is no account row.
bool ChatManager::IsJoinGuild() {
    return PlayerInfo() && !PlayerInfo()->guild_id.empty();
}

std::string ChatManager::GuildName() {
    return IsJoinGuild() ? PlayerInfo()->guild_name : std::string(ChatLine::kNoGuild);
}

const bool ChatManager::kForgottenAtRunEnd =
    Runs::Restores(isConnected, isConnectTrying, remainChatOnTimeSec, resetChatOnTimeSec, declareUserList,
                   blockUserList, messageDic, curChatMode, service, user, channelList, curChannelId);

}  // namespace asteron
