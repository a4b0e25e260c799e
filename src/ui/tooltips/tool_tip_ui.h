#pragma once

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace asteron {

/// The base of content that stays open while it is tapped.
class BaseToolTipUI : public Component {
public:
    virtual void Init() = 0;
};

/// A tooltip's bubble. It grows from the tapped element towards the middle of the screen and closes at the next touch.
class ToolTipUI : public Component {
    COMPONENT(ToolTipUI, Component);

public:
    enum class PivotX { LEFT, RIGHT };
    enum class PivotY { BOTTOM, TOP };

    struct Pivot {
        PivotX x;
        PivotY y;
    };

    /// Takes `content` in and opens at `spawn`; nothing happens when either is none.
    ToolTipUI& Active(const Ref<Node>& spawn, const Ref<Node>& content);

    /// The tapped element, in pixels from the bottom left.
    Vector2 GetScreenPos() const;
    Pivot GetPivot() const { return {GetPivotX(), GetPivotY()}; }
    PivotX GetPivotX() const;
    PivotY GetPivotY() const;

    void OnClose();

    Ref<Node> goRoot;
    Ref<Node> bodyRectTransform;

private:
    void SetPivot();
    void SetPosition();
    void OnActionMove();
    void Update() override;
    void OnDisable() override { tweener.Kill(); }

    Ref<Node> spawnTr;
    Vector2 screenPos;
    Tween tweener;
    int64_t openedFrame = -1;
};

}  // namespace asteron
