/*
 * Offers chainable setters for the texts, the close button and the back key, and a factory for the
 * buttons, which the opener labels and binds through the view it gets back.
 */
#pragma once

#include <string>

#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

class Text;

/// A message over a row of as many buttons as its opener adds.
class SimplePopup : public BasePopup {
    COMPONENT(SimplePopup, BasePopup);

public:
    SimplePopup& SetTextTitle(const std::string& value);
    SimplePopup& SetTextDesc(const std::string& value);
    SimplePopup& SetActiveCloseButton(bool isActive);
    // Stores the choice without applying it; Start does that.
    SimplePopup& SetBlockBackkey(bool isBlock);

    Ref<GlobalButtonView> AddGlobalButton();

    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Node> closeButtonObj;
    Ref<Node> buttonGroupRectTr;
    Prefab globalButtonViewPrefab;
    bool isBlockBackkey = false;

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace asteron
