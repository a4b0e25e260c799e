#pragma once

#include <memory>

#include "base/event.h"
#include "engine/ref.h"

namespace asteron {

class Component;

/// The frame loop's side of a component's life: the per-frame hooks, in the order of enabling, and destruction.
class Lifecycle {
public:
    static void Enlist(Component& component);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void AtEndOfFrame(Action destruction);

    /// Keeps a destroyed object's memory until the frame ends, since its own code may still be running.
    static void Bury(std::unique_ptr<Object> object);
    static void FinishDestruction();

private:
    struct HookList;

    static HookList starts;
    static HookList fixedUpdates;
    static HookList updates;
    static HookList lateUpdates;
};

}  // namespace asteron
