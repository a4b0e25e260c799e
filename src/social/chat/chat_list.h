#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class Image;
class ScrollView;
class Text;
struct ChatMessage;

/// The report and block buttons of a row, which a tap on its portrait shows.
class ChatItemUserInfo : public Component {
    COMPONENT(ChatItemUserInfo, Component);

public:
    void SetSender(std::string id, std::string name);

private:
    struct Complaint;

    void OnPortraitClick();
    void OnDeclareButtonClick();
    void OnBlockButtonClick();
    void Ask(const Complaint& complaint) const;

    std::string pid;
    std::string nickName;
    Ref<Node> buttonGroupParentObj;
};

/// One message of the chat window.
class ChatItemViewsHolder : public Component {
    COMPONENT(ChatItemViewsHolder, Component);

public:
    void UpdateFromModel(const ChatMessage& message);

private:
    Ref<Image> portraitBg;
    Ref<Image> portraitImage;
    Ref<Text> nameText;
    Ref<Text> messageText;
    Ref<Node> meTr;
    Ref<ChatItemUserInfo> chatItemUserInfo;
};

/// The messages of the current mode, the newest at the bottom. It fills anew whenever it is enabled.
class ChatItemListAdapter : public Component {
    COMPONENT(ChatItemListAdapter, Component);

public:
    /// Shows the message that was stored last, and follows it unless the player has scrolled back.
    void AddItemsAtEnd();

    /// 0 is the newest end.
    void SetNormalizedPosition(float position);

private:
    void OnEnable() override;
    void AddRow(const ChatMessage& message);
    void KeepNewestRows(size_t count);

    Ref<ScrollView> scrollView;
    Prefab rowPrefab;
    std::deque<Ref<ChatItemViewsHolder>> rows;
    std::vector<Ref<ChatItemViewsHolder>> spareRows;
};

}  // namespace asteron
