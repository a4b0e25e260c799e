#pragma once

#include <string>
#include <vector>

#include "core/schema/enums.h"
#include "engine/component.h"
#include "social/chat/broad_cast.h"

namespace asteron {

class CanvasGroup;
class ChatItemListAdapter;
class Image;
class InputField;
class Text;
struct ChatMessage;

/// The game scene's chat window, the one-line preview of new messages, and the banner of rare drops.
class ChatViewManager : public Component {
    COMPONENT(ChatViewManager, Component);

public:
    enum class ViewMode { Small, Big };

    /// None outside the game scene.
    static inline Ref<ChatViewManager> instance;
    static inline bool isChatPreview = true;

    /// Once, before the first scene: reads the preview setting.
    static void Init();

    /// Queue a banner, for another player's drop or the player's own. Outside the game scene they do nothing.
    static void Announce(const BroadCast::Unit& unit);
    static void AnnounceOwn(E::ItemType type, const std::string& value);

    static std::string GetTabName(E::ChatMode chatMode);

    bool IsOpen() const { return chatViewSmallParentObj->IsActiveSelf(); }
    void OnChatButtonClick();

    /// A connection is complete.
    void RefreshChannel();

    /// A message of the current mode was stored.
    void RefreshMessage();
    void ShowSimpleChat(const ChatMessage& message);

    /// Sends what is typed; false when that is nothing.
    bool SendMessageSmall();

    /// 0 is the newest end.
    void SetNormalizedScrollPosition(float position);

    /// Set by a scene change that leads back to the game scene, so that the connection stays.
    bool isIgnoreSceneChangeDisconnect = false;
    BroadCast broadCast;

private:
    void Awake() override;
    void OnDestroy() override;

    void OnCloseChatViewSmallClick();
    void OnChannelButtonClick(int index);
    void OnSubscribed(E::ChatMode chatMode, bool isSubscribed);
    void OnSizeToggleClick();
    void ApplyViewMode();
    void RefreshTab();
    void RefreshTabAndMember();
    void RebuildList();
    void StartChatTimer();

    Routine CoChatTimer();
    Routine CoSimpleChat();
    Routine CoBroadCast();
    Routine CoShowBanner(std::string text);

    static inline ViewMode curViewMode = ViewMode::Small;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;

    Ref<Node> popupSizeRectTr;
    Ref<Node> chatViewSmallParentObj;
    Ref<ChatItemListAdapter> chatItemListAdapter;
    Ref<InputField> inputField;
    Ref<Image> sizeToggleButtonImage;
    std::vector<Ref<Text>> channelTabTexts;
    std::vector<Ref<Image>> channelTabBgImages;

    Ref<CanvasGroup> simpleChatCanvasGroup;
    Ref<Text> simpleMessageText;
    float simpleMessageRemainTime = 0;

    Ref<CanvasGroup> canvasGroup_BroadCast;
    Ref<Text> label_BroadCast;
    Ref<Node> org_RectTransform;
    Ref<Node> src_RectTransform;
    Ref<Node> dst_RectTransform;
};

}  // namespace asteron
