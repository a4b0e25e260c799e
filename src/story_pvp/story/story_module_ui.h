#pragma once

#include <string>

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace asteron {

class Text;

/// The card that tells what an episode's fight asks for, and how far it has come.
class StoryModuleUI : public Component {
    COMPONENT(StoryModuleUI, Component);

public:
    void Init(const std::string& text);
    /// A fight against a single enemy shows no count.
    void Refresh(int cur, int max);
    void Show();
    void Reset();

private:
    void DOMoveScale(float endValue, float duration);

    Ref<Text> conditionText;
    Ref<Text> progressText;
    Ref<Node> goGroup;
    Tween tweener;
};

}  // namespace asteron
