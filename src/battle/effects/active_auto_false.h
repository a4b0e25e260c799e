#pragma once

#include "engine/component.h"

namespace asteron {

/// Switches an effect off after its time, each time it is shown.
class ActiveAutoFalse : public Component {
    COMPONENT(ActiveAutoFalse, Component);

public:
    /// In seconds; read when the effect is switched on.
    float lifeTime = 1;
    /// Switched off, it returns to the pool of its name.
    bool isObjectPool = false;
    /// When that pool is gone, it is destroyed.
    bool isDestroyException = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CoLive();
};

}  // namespace asteron
