/*
 * Declares a cell that shares its slot with the lab and redraws it on request.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/component.h"

namespace asteron {

class AmpleSlot;
class Text;

/// The cell of one lab slot.
class AmpleLabItemUI : public Component {
    COMPONENT(AmpleLabItemUI, Component);

public:
    /// No slot draws nothing.
    void Apply(const std::shared_ptr<AmpleSlot>& slot);
    // Picks up changes made to the shared slot since the last draw.
    void Refresh() { Apply(ampleSlot); }
    void OnClickSlotLock();

    // Receives the shown slot itself, so the handler can change it in place.
    std::function<void(AmpleSlot&)> onClickSlotLock;

private:
    void ShowEffect();

    std::shared_ptr<AmpleSlot> ampleSlot;

    Ref<Node> goContentsLock;
    Ref<Node> goGroupOnLock;
    Ref<Node> sprite_Focus;
    Ref<Text> label_UnLockDesc;
    Ref<Text> label_SlotNo;
    Ref<Text> label_EffectDesc;
    Ref<Text> label_Grade;
};

}  // namespace asteron
