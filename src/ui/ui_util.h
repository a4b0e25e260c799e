#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "engine/canvas/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace asteron {

/// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Setters for the parts that a layout may leave out: each does nothing when its target is none.
namespace UIUtil {

void SetText(const Ref<Text>& target, std::string text);
void SetTextAlignment(const Ref<Text>& target, TextAnchor anchor);
void SetSprite(const Ref<Image>& target, Sprite sprite);
void SetNativeSize(const Ref<Image>& target);
void SetColor(const Ref<Graphic>& target, Color color);
void SetActive(const Ref<Component>& target, bool isActive);
void SetActive(const Ref<Node>& target, bool isActive);
void SetButtonEnable(const Ref<Button>& target, bool isEnabled);
void SetButtonInteractable(const Ref<Button>& target, bool isInteractable);
void SetLocalScale(const Ref<Component>& target, Vector2 scale);

template <class First, class... Rest>
void SetText(const Ref<Text>& target, std::string_view format, const First& first, const Rest&... rest) {
    if (target) {
        SetText(target, Format(format, first, rest...));
    }
}

}  // namespace UIUtil

namespace Manage::Log {

/// One tagged line of the debug log, from a "{0}" format.
template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    asteron::Log::Info("{} {}", "<color=gray>[Manage]</color> ", Format(msg, args...));
}

}  // namespace Manage::Log
}  // namespace asteron
