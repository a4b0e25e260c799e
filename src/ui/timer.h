#pragma once

#include "engine/component.h"

namespace asteron {

/// The half-second real-time clock behind blinking marks and countdown redraws.
class Timer : public Component {
public:
    static void Init();

    static inline Ref<Timer> instance;

    /// Its flag alternates, and holds still while nobody listens.
    static inline Event<bool> onClock;

private:
    void Awake() override;
    Routine Clock();
};

}  // namespace asteron
