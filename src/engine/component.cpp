/*
 * Moves a component through waking, running and destruction, and passes its routines to
 * `RoutineScheduler`. `SetEnabled` and `RunDestroyHook` both go through `RefreshState`, which
 * compares the flags with the node's state and calls the hooks for what changed.
 * `DestroyComponent` only queues the removal; at the end of the frame the hooks run before the
 * node gives the component up.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/layout/describe.h"
#include "engine/lifecycle.h"
#include "engine/routine_scheduler.h"

namespace asteron {

const ComponentType& Component::StaticType() {
    static const ComponentType type = [] {
        ComponentType root("Component", nullptr, nullptr);
        root.AddProperty("enabled", &Component::SetEnabled);
        return root;
    }();
    return type;
}

void Component::SetEnabled(bool enabled) {
    if (isEnabled != enabled) {
        isEnabled = enabled;
        node->MarkLayoutDirty();
        RefreshState();
    }
}

// A hook may switch the node again or destroy it, so each step looks at the state anew.
void Component::RefreshState() {
    const auto isNodeActive = [this] { return !isDestroyed && node && node->IsActive(); };
    if (!isAwake && isNodeActive()) {
        isAwake = true;
        RunHook(&Component::Awake, "Awake");
    }
    const bool shouldRun = isEnabled && isNodeActive();
    if (isRunning == shouldRun) {
        return;
    }
    // Set before the hooks, so that a hook that comes back here does not start the same change
    // again.
    isRunning = shouldRun;
    if (isRunning) {
        Lifecycle::Enlist(*this);
        RunHook(&Component::OnEnable, "OnEnable");
    } else {
        // Dropped first, so that nothing raised during `OnDisable` reaches these callbacks.
        subscriptionsWhileEnabled.clear();
        RunHook(&Component::OnDisable, "OnDisable");
    }
}

// A `std::exception` from a hook is logged and goes no further, so the caller's next step still
// runs.
void Component::RunHook(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("{}::{} of {}", TypeName(typeid(*this)), hookName, node ? node->Path() : ""));
    }
}

void Component::RunDestroyHook() {
    if (std::exchange(isDestroyed, true)) {
        return;
    }
    StopAllRoutines();
    // `isDestroyed` now makes the node count as inactive, so a running component gets `OnDisable`
    // before `OnDestroy`.
    RefreshState();
    if (isAwake) {
        RunHook(&Component::OnDestroy, "OnDestroy");
    }
    subscriptions.clear();
}

void Component::DestroyComponent() {
    Lifecycle::AtEndOfFrame(WhileAlive(&Component::DestroyComponentNow));
}

void Component::DestroyComponentNow() {
    RunDestroyHook();
    EndLife();
    if (node) {
        const auto place = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
        // Handed over before the slot is erased, so that the erase does not delete the component
        // inside its own method.
        Lifecycle::Bury(std::move(*place));
        node->components.erase(place);
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::source_location place) {
    return StartRoutine({}, std::move(routine), place);
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine, std::source_location place) {
    if (isDestroyed || !node->IsActive()) {
        Log::Info("{} is inactive and starts no routine", TypeName(typeid(*this)));
        return {};
    }
    // Lets `StopAllRoutines` skip the scheduler when nothing was started since the last such stop.
    hasRoutines = true;
    return RoutineScheduler::Start(*this, name, std::move(routine), place);
}

RoutineHandle Component::RestartRoutine(std::string_view name, Routine routine, std::source_location place) {
    StopRoutine(name);
    return StartRoutine(name, std::move(routine), place);
}

void Component::StopRoutine(std::string_view name) {
    RoutineScheduler::StopNamed(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) {
        RoutineScheduler::StopAll(*this);
    }
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return RoutineScheduler::IsRunning(*this, name);
}

}  // namespace asteron
