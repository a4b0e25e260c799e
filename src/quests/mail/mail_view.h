#pragma once

#include <functional>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class Image;
class Text;
struct PlayerMailData;

/// One cell of the mailbox: the item, the title, the countdown and the button that receives it.
class MailView : public Component {
    COMPONENT(MailView, Component);

public:
    void Apply(const Row<PlayerMailData>& mail);
    void OnGetRewardBtnClick();

    std::function<void(MailView&)> onGetRewardBtnClick;
    Row<PlayerMailData> playerMailData;

private:
    void ApplyTitle();
    void ApplyReward();
    Routine CoExpireTimer();

    Ref<Text> mailItemNameText;
    Ref<Text> mailNameText;
    Ref<Image> mailItemIconImg;
    Ref<Text> mailItemCountText;
    Ref<Text> mailRemainTimeText;
    Ref<Text> mailRewardBtnText;
    Ref<Image> mailRewardBtnBg;
};

}  // namespace asteron
