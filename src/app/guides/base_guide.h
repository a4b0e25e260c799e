#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/tween/tween.h"
#include "ui/popups/popup_container.h"

namespace asteron {

class Text;

namespace Guide {

/// The names are part of the keys in the stored settings, so they never change.
BOOST_DEFINE_ENUM_CLASS(Type, None, Equip, Equip_Char, Buff, Card, Rush, Story, Ample, GoldLand, Costume, DealRank,
                        Badge, PetEnchant, PetPreset, MAX)

/// A popup in which a character explains a feature, one typed page at a time. Closing it marks it as read.
class BaseGuide : public BasePopup {
    COMPONENT(BaseGuide, BasePopup);

public:
    /// Opens a guide whether or not it was read; `GuideUI::Open` asks first.
    template <class T>
    static Ref<T> OpenGuide(bool isOverlay = true) {
        const Ref<T> guide = PopupContainer::CreatePopup<T>(isOverlay);
        guide->OnLoaded();
        guide->OnUpdate();
        return guide;
    }

    /// Says which guide this is, usually by `SetPages`.
    virtual void OnLoaded() {}
    /// Types the page of `subStep`.
    virtual void OnUpdate();
    /// Stores that the guide was read.
    virtual void OnExit();
    /// Turns the page, and closes after the last.
    virtual void OnNext();
    void Close() override;

    Guide::Type type = Guide::Type::None;
    int endStep = 0;
    int subStep = 0;
    /// The seconds that typing one character takes.
    float perSec = 0.04f;

protected:
    /// A page is a text id, or the text itself.
    void SetPages(Guide::Type guideType, std::vector<std::string> guidePages);
    void TypePage(const std::string& page);
    /// The page stands complete: shows the next button.
    virtual void OnTyped();

    Ref<Text> script;
    Ref<Node> goNextButton;

private:
    std::vector<std::string> pages;
    Tween typing;
};

}  // namespace Guide
}  // namespace asteron
