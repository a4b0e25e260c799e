#pragma once

#include <string>

#include "app/unlocks/unlock_manager.h"

namespace asteron {

class Text;

/// The lock over a feature's button; `Widgets/UnLockCover` is one. It goes inside the `UIButton` that it disables.
class UnLockInfo : public Component {
    COMPONENT(UnLockInfo, Component);

public:
    void RefreshUI();
    /// Tells the condition.
    void OnButtonClick();

    void SetUnLockType(UnLockType value) { unLockType = value; }
    void SetTextUnLockLevel(std::string text);
    void SetActiveObject(bool isActive) { SetActive(isActive); }
    /// Disables every `UIButton` at or above this node, or enables them.
    void SetInteractableParentsBtn(bool isLocked);

    UnLockType unLockType{};

private:
    void Start() override;

    Ref<Text> unLockLeveltext;
};

}  // namespace asteron
