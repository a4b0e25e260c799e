/*
 * Opens and closes a help bubble by tweening its scale between 0 and 1.
 */
#include "ui/tooltips/pop_bubble.h"

#include "engine/node.h"
#include "engine/tween/tween.h"

namespace asteron::PopBubble {
namespace {

constexpr float kGrowSeconds = 0.3f;

}  // namespace

void Toggle(const Ref<Node>& bubble) {
    if (bubble->IsActiveSelf()) {
        return Close(bubble);
    }
    Tween::KillAll(bubble);
    bubble->SetScale(0);
    bubble->SetActive(true);
    Tween::Scale(bubble, 1, kGrowSeconds);
}

void Close(const Ref<Node>& bubble) {
    if (bubble->IsActiveSelf()) {
        Tween::KillAll(bubble);
        // The bubble stays active until it has shrunk, so `Toggle` takes it for open until then.
        Tween::Scale(bubble, 0, kGrowSeconds).OnComplete([bubble] { bubble->SetActive(false); });
    }
}

}  // namespace asteron::PopBubble
