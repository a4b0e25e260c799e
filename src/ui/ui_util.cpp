/*
 * Wraps common widget calls so that a reference to none is skipped, which lets one screen's code
 * serve layouts that lack some of the widgets.
 */
#include "ui/ui_util.h"

#include <cstdlib>

namespace asteron::UIUtil {

void SetText(const Ref<Text>& target, std::string text) {
    if (target) {
        target->SetText(std::move(text));
    }
}

void SetTextAlignment(const Ref<Text>& target, TextAnchor anchor) {
    if (target) {
        const auto [line, column] = std::div(static_cast<int>(anchor), 3);
        target->alignment = {static_cast<float>(column) / 2, 1 - static_cast<float>(line) / 2};
    }
}

void SetSprite(const Ref<Image>& target, Sprite sprite) {
    if (target) {
        target->SetSprite(sprite);
    }
}

void SetNativeSize(const Ref<Image>& target) {
    if (target) {
        target->SetNativeSize();
    }
}

void SetColor(const Ref<Graphic>& target, Color color) {
    if (target) {
        target->SetColor(color);
    }
}

void SetActive(const Ref<Component>& target, bool isActive) {
    if (target) {
        target->SetActive(isActive);
    }
}

// A node is no `Component`, so it needs this overload of its own.
void SetActive(const Ref<Node>& target, bool isActive) {
    if (target) {
        target->SetActive(isActive);
    }
}

void SetButtonEnable(const Ref<Button>& target, bool isEnabled) {
    if (target) {
        target->SetEnabled(isEnabled);
    }
}

void SetButtonInteractable(const Ref<Button>& target, bool isInteractable) {
    if (target) {
        target->SetInteractable(isInteractable);
    }
}

void SetLocalScale(const Ref<Component>& target, Vector2 scale) {
    if (target) {
        // The scale belongs to the node, so everything else on that node is scaled too.
        target->node->SetScale(scale);
    }
}

}  // namespace asteron::UIUtil
