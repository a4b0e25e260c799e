#pragma once

#include <string>

#include "base/color.h"
#include "ui/states/state_manager.h"

namespace asteron {

class Image;
class Text;

/// What every `ToggleInfo` has, whatever its key: the parts that a layout binds.
class ToggleView : public Component, public IState {
    COMPONENT(ToggleView, Component);

public:
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    virtual void OnToggleInfoClick() {}

    Ref<Text> toggleText() const { return toggleInfoText; }
    void SetTextToggle(const std::string& value);
    void SetActiveSelect(bool isActive);
    void SetColorText(Color color);
    void SetColorBG(Color color);

    Ref<Text> toggleInfoText;
    Ref<Image> toggleInfoBg;
    /// Shown while selected.
    Ref<Node> toggleSelectObj;
};

}  // namespace asteron
