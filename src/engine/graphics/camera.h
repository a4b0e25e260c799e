#pragma once

#include "base/color.h"
#include "engine/component.h"
#include "engine/screen.h"

namespace asteron {

/// Looks at the world from its node's position; the canvases do not follow it. Without one, the view rests at the
/// origin.
class Camera : public Component {
    COMPONENT(Camera, Component);

public:
    /// The camera that was enabled last, or none.
    static Ref<Camera> Main();

    /// From a point of the world to the point of the canvases that covers it now.
    static Transform WorldToCanvas();

    /// Half the height that it sees, in world units.
    float orthographicSize = Screen::kHalfHeight;
    Color background = kBlack;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace asteron
