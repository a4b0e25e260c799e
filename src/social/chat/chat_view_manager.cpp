/*
 * Runs the game scene's chat window, a short preview of incoming messages and a banner for
 * announced drops. The messages and the connection belong to ChatManager: taps here connect,
 * switch the mode or send, and ChatManager calls the refresh methods when a connection completes
 * or a message is stored. Those leave the list alone while the window is closed. The idle
 * countdown, the preview and the endless banner loop are separate routines, so none of them holds
 * up the others.
 */
#include "social/chat/chat_view_manager.h"

#include "app/game/game_manager.h"
#include "base/prefs.h"
#include "base/runs.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input_field.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "net/net_connection.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_list.h"
#include "social/chat/chat_manager.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr int kCharacterLimit = 30;
constexpr float kSmallWindowShare = 1.0f / 3;
constexpr float kIdleTabAlpha = 0.5f;

constexpr float kPreviewSeconds = 10;
constexpr float kPreviewOpenSeconds = 0.3f;
constexpr float kPreviewFadeSeconds = 1;

constexpr float kBannerPauseSeconds = 10;
constexpr float kBannerSlideSeconds = 1;
constexpr float kBannerStaySeconds = 2;
constexpr float kBannerFadeSeconds = 0.2f;

constexpr const char* kChatTimer = "CoChatTimer";

/// In canvas units: a screen narrower than 16:9 keeps the reference width.
float ScreenWidth() {
    return std::max(Canvas::kReferenceSize.x, Canvas::kReferenceSize.y * Screen::Aspect());
}

}  // namespace

DESCRIBE(ChatViewManager) {
    FIELDS(popupSizeRectTr, chatViewSmallParentObj, chatItemListAdapter, inputField, sizeToggleButtonImage,
           channelTabTexts, channelTabBgImages, simpleChatCanvasGroup, simpleMessageText, canvasGroup_BroadCast,
           label_BroadCast, org_RectTransform, src_RectTransform, dst_RectTransform);
    HANDLERS(OnChatButtonClick, OnCloseChatViewSmallClick, OnChannelButtonClick, OnSizeToggleClick);
}

void ChatViewManager::Init() {
    // A missing setting counts as on; a stored value other than "on" turns the preview off.
    isChatPreview = Prefs::GetString("chatPreview", "on") == "on";
}

void ChatViewManager::Awake() {
    instance = this;
    ChatManager::resetChatOnTimeSec = NetDataUtil::GetGlobalSettingInt("chat_disconnect_seconds");
    ApplyViewMode();
    Listen(Screen::resized, &ChatViewManager::ApplyViewMode);
    simpleChatCanvasGroup->SetActive(false);
    StartRoutine(CoBroadCast());
    inputField->SetCharacterLimit(kCharacterLimit);
    // A connection that outlived the scene change goes on with the seconds it had left. Without
    // one, remaining seconds mean that it ended before its idle time ran out, so it is opened
    // again. At zero, as on the first visit or after the countdown ran out, it waits for a tap.
    if (ChatManager::isConnected) {
        StartChatTimer();
    } else if (ChatManager::remainChatOnTimeSec >= 1) {
        ChatManager::Connect(NetConnection::playerId);
    }
}

void ChatViewManager::OnDestroy() {
    if (!isIgnoreSceneChangeDisconnect) {
        ChatManager::Disconnect();
    }
}

void ChatViewManager::OnChatButtonClick() {
    if (ChatManager::isConnected || ChatManager::isConnectTrying) {
        RefreshTabAndMember();
    } else {
        ChatManager::Connect(NetConnection::playerId);
    }
    chatViewSmallParentObj->SetActive(true);
    GameManager::isOpenChat = true;
}

void ChatViewManager::OnCloseChatViewSmallClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    chatViewSmallParentObj->SetActive(false);
    // Only the mode goes back; both modes share one channel, so nothing has to be subscribed
    // again.
    ChatManager::curChatMode = E::ChatMode::Channel_1;
    GameManager::isOpenChat = false;
}

void ChatViewManager::OnChannelButtonClick(int index) {
    const auto chatMode = static_cast<E::ChatMode>(index);
    // A tab's index is its mode's number. The current tab is ignored only while connected, so a
    // tap on it after an idle disconnect connects again. Such a connection opens in the mode that
    // was already current, whichever tab was tapped.
    if (ChatManager::isConnectTrying || (ChatManager::isConnected && chatMode == ChatManager::curChatMode)) {
        return;
    }
    if (chatMode == E::ChatMode::Channel_2 && !ChatManager::IsJoinGuild()) {
        return SimpleNoti::ShowText("text_noti_guild_chat_condition");
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (!ChatManager::isConnected) {
        return ChatManager::Connect(NetConnection::playerId);
    }
    SimpleNoti::Show(GetTabName(chatMode) + " 채널에 접속합니다");
    ChatManager::SubscribeChannel(
        chatMode, WhileAlive([this, chatMode](bool isSubscribed) { OnSubscribed(chatMode, isSubscribed); }));
}

void ChatViewManager::OnSubscribed(E::ChatMode chatMode, bool isSubscribed) {
    if (isSubscribed) {
        SimpleNoti::Show(GetTabName(chatMode) + " 채널에 연결되었습니다");
    }
    // Runs after a failure too, since ChatManager has changed the mode before the answer and the
    // tabs and the list follow that mode.
    RefreshTabAndMember();
    RebuildList();
}

std::string ChatViewManager::GetTabName(E::ChatMode chatMode) {
    switch (chatMode) {
        case E::ChatMode::Channel_1:
            return ToText("text_chat_channel_1_name");
        case E::ChatMode::Channel_2:
            return ToText("text_chat_channel_2_name");
        default:
            return {};
    }
}

void ChatViewManager::OnSizeToggleClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    curViewMode = curViewMode == ViewMode::Small ? ViewMode::Big : ViewMode::Small;
    ApplyViewMode();
}

void ChatViewManager::ApplyViewMode() {
    const bool isBig = curViewMode == ViewMode::Big;
    popupSizeRectTr->SetSizeDelta({ScreenWidth() * (isBig ? 1 : kSmallWindowShare), popupSizeRectTr->SizeDelta().y});
    // The icon shows what the next tap does: the big window offers the shrinking one.
    sizeToggleButtonImage->SetSprite(
        AtlasContainer::GetSprite(E::AtlasType::UI, isBig ? "icon_scale_mini" : "icon_scale_max"));
    RebuildList();
}

void ChatViewManager::RefreshTab() {
    for (size_t index = 0; index < channelTabTexts.size(); ++index) {
        const bool isCurrent = static_cast<E::ChatMode>(index) == ChatManager::curChatMode;
        channelTabTexts[index]->SetColor(isCurrent ? kGreen : kWhite);
        channelTabBgImages.at(index)->SetAlpha(isCurrent ? 1 : kIdleTabAlpha);
    }
}

void ChatViewManager::RefreshTabAndMember() {
    RefreshTab();
    ChatManager::CheckNickname();
    ChatManager::CheckProfile();
}

void ChatViewManager::RebuildList() {
    if (IsOpen()) {
        chatItemListAdapter->SetActive(false);
        chatItemListAdapter->SetActive(true);
    }
}

void ChatViewManager::RefreshChannel() {
    if (IsOpen()) {
        RebuildList();
        RefreshTabAndMember();
    }
    // The countdown runs with the window closed as well, so that an unused connection still ends.
    StartChatTimer();
}

void ChatViewManager::RefreshMessage() {
    if (IsOpen()) {
        chatItemListAdapter->AddItemsAtEnd();
    }
}

bool ChatViewManager::SendMessageSmall() {
    const std::string& typed = inputField->GetText();
    // SendMessage drops the text while disconnected, so a true result tells that something was
    // typed, not that it was sent.
    ChatManager::SendMessage(typed);
    return !typed.empty();
}

void ChatViewManager::SetNormalizedScrollPosition(float position) {
    if (IsOpen()) {
        chatItemListAdapter->SetNormalizedPosition(position);
    }
}

void ChatViewManager::StartChatTimer() {
    // A second routine on the same counter would take off two seconds for each one that passes.
    if (ChatManager::remainChatOnTimeSec > 0 && !IsRoutineRunning(kChatTimer)) {
        StartRoutine(kChatTimer, CoChatTimer());
    }
}

Routine ChatViewManager::CoChatTimer() {
    // ChatManager raises the counter on activity, which prolongs the running loop. From 600
    // without activity, the connection is closed after ten minutes, and the counter stays at 0, so
    // a reloaded scene does not connect by itself.
    for (; ChatManager::remainChatOnTimeSec >= 1; --ChatManager::remainChatOnTimeSec) {
        co_await RealSeconds(1);
    }
    ChatManager::Disconnect();
}

void ChatViewManager::ShowSimpleChat(const ChatMessage& message) {
    if (!isChatPreview) {
        return;
    }
    simpleMessageText->SetText(EscapeRichText(ChatLine::Parse(message.content).Preview(message.sender.name)));
    // The exchange sets the time to 10 seconds and returns what was left. If some was, the routine
    // is still showing the preview and needs only the new text: messages at 0 and 4 seconds keep
    // it up until 14. At zero or below the preview is hidden or fading, and the routine starts
    // over.
    if (std::exchange(simpleMessageRemainTime, kPreviewSeconds) <= 0) {
        RestartRoutine("CoSimpleChat", CoSimpleChat());
    }
}

Routine ChatViewManager::CoSimpleChat() {
    const Ref<Node> preview = simpleChatCanvasGroup->node;
    // A restart can cut into the fade of the earlier run; left alive, that tween would go on
    // pulling the alpha to 0.
    Tween::KillAll(preview);
    Tween::KillAll(simpleChatCanvasGroup);
    preview->SetActive(true);
    simpleChatCanvasGroup->alpha = 1;
    preview->SetScale({0, 1});
    Tween::ScaleX(preview, 1, kPreviewOpenSeconds).SetEase(Ease::OutBack);
    for (; simpleMessageRemainTime > 0; simpleMessageRemainTime -= Time::Delta()) {
        co_await NextFrame();
    }
    co_await Tween::Fade(simpleChatCanvasGroup, 0, kPreviewFadeSeconds);
    preview->SetActive(false);
}

void ChatViewManager::Announce(const BroadCast::Unit& unit) {
    if (instance) {
        instance->broadCast.Push(unit, false);
    }
}

void ChatViewManager::AnnounceOwn(E::ItemType type, const std::string& value) {
    if (instance) {
        instance->broadCast.Push({PlayerInfo()->pid, PlayerInfo()->name, type, value}, true);
    }
}

// What is pushed while banners are showing waits for the next round.
Routine ChatViewManager::CoBroadCast() {
    while (true) {
        co_await Seconds(kBannerPauseSeconds);
        std::vector<BroadCast::Unit> msgQueue;
        while (const auto unit = broadCast.Pop()) {
            msgQueue.push_back(*unit);
        }
        // Each banner is awaited to its end, so they follow one another. One takes 1 second to
        // slide, 2 to stay and 0.2 to fade, so three fill about 9.6 seconds before the next pause
        // of 10.
        for (const BroadCast::Unit& unit : msgQueue) {
            co_await NextFixedStep();
            co_await CoShowBanner(unit.GetString());
        }
    }
}

Routine ChatViewManager::CoShowBanner(std::string text) {
    // The banner before this one ended at alpha 0.
    canvasGroup_BroadCast->alpha = 1;
    canvasGroup_BroadCast->SetActive(true);
    label_BroadCast->SetText(std::move(text));
    // Only the height changes: the banner starts level with src_RectTransform and slides to the
    // height of dst_RectTransform, keeping its own x.
    org_RectTransform->SetAnchoredPosition(
        {org_RectTransform->AnchoredPosition().x, src_RectTransform->AnchoredPosition().y});
    co_await Tween::AnchoredY(org_RectTransform, dst_RectTransform->AnchoredPosition().y, kBannerSlideSeconds);
    co_await Tween::Fade(canvasGroup_BroadCast, 0, kBannerFadeSeconds).SetDelay(kBannerStaySeconds);
    canvasGroup_BroadCast->SetActive(false);
}

const bool ChatViewManager::kForgottenAtRunEnd = Runs::Restores(isChatPreview, curViewMode);

}  // namespace asteron
