#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "core/store/rows.h"
#include "engine/component.h"

namespace asteron {

class CanvasGroup;
class Text;

/// The toast: one line that rises, stays for two seconds and fades. A new one replaces the last.
class SimpleNoti : public Component {
    COMPONENT(SimpleNoti, Component);

public:
    static void Show(const std::string& value);

    /// Shows the text of an id, with `args` in its "{0}" places.
    template <class... Args>
    static void ShowText(std::string_view textId, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            Show(ToText(textId));
        } else {
            Show(Format(ToText(textId), args...));
        }
    }

    static inline Ref<SimpleNoti> instance;

    Ref<CanvasGroup> viewCanvasGroup;
    Ref<Node> viewParentTr;
    Ref<Text> simpleNotiText;

private:
    void Awake() override { instance = this; }
    void Play(const std::string& value);
    void FadeOut();
};

}  // namespace asteron
