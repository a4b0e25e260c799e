#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

struct BuffData;
class Image;
class Text;

/// One timed buff in the buff popup: the ways to buy it, or the time that it has left.
class PopupBuffInfo : public Component {
    COMPONENT(PopupBuffInfo, Component);

public:
    /// The order of `buttons`.
    enum class BType { AD, B_60, B_300, FREE, MAX };

    /// The two largest units, or days alone, in words.
    static std::string GetTimeText(int remainSec);

    void Init(const Row<BuffData>& row);
    void RefreshUI();
    /// Whether the account has yet to use this buff, which the row then offers once for free.
    bool OffersFreeUse() const;

    void OnAdButtonClick();
    void OnDiaButtonClick() { Purchase(BType::B_60)(); }
    void OnBigDiaButtonClick() { Purchase(BType::B_300)(); }
    void OnFreeDiaButtonClick() { Purchase(BType::FREE)(); }

private:
    /// A buff that was never used offers only its one free use.
    void RefreshButtons();

    /// What buys the buff that way. It works without this row, since an advert may outlast the popup.
    Action Purchase(BType way);

    Ref<Text> titleText;
    Ref<Image> buffIconImage;
    Ref<Text> descText;
    Ref<Node> buttonGroupParentObj;
    Ref<Text> adTimeText;
    Ref<Text> diaTimeText;
    Ref<Text> diaAmountText;
    Ref<Text> bigDiaTimeText;
    Ref<Text> bigDiaAmountText;
    Ref<Text> remainTimeText;
    std::vector<Ref<Node>> buttons;
    Row<BuffData> buffData;
};

}  // namespace asteron
