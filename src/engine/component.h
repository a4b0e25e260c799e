#pragma once

#include <functional>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/event.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/routine.h"

/// Opens a component class that layouts can name. Its source file has the matching `DESCRIBE` block; see
/// engine/layout/describe.h.
#define COMPONENT(Class, Base)                   \
public:                                          \
    using Self = Class;                          \
    using Super = Base;                          \
    static const ComponentType& StaticType();    \
    const ComponentType& Type() const override { \
        return StaticType();                     \
    }                                            \
                                                 \
private:                                         \
    static void Describe(ComponentType& type)

namespace asteron {

class ComponentType;

/// A piece of behaviour on a node.
class Component : public Object {
public:
    static const ComponentType& StaticType();
    virtual const ComponentType& Type() const { return StaticType(); }

    /// Shows or hides the whole node.
    void SetActive(bool active) { node->SetActive(active); }

    /// A disabled component gets no updates and draws nothing; its routines go on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return node->GetComponent<T>();
    }

    /// Takes this component off its node at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. It ends for good when the node is deactivated or destroyed, and does not
    /// start on an inactive node.
    RoutineHandle StartRoutine(Routine routine, std::source_location place = std::source_location::current());
    RoutineHandle StartRoutine(std::string_view name, Routine routine,
                               std::source_location place = std::source_location::current());

    /// Stops the routines of that name first, so that only one runs.
    RoutineHandle RestartRoutine(std::string_view name, Routine routine,
                                 std::source_location place = std::source_location::current());

    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Turns a member function or a lambda into a callback that does nothing once this component is gone. A callback
    /// that takes no parameters may ignore what it is called with.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (self) {
                self->Invoke(callback, std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Hears `event`, with a member function or a lambda, until this component is destroyed.
    template <class Callback, class... Args>
    void Listen(Event<Args...>& event, Callback callback,
                std::source_location place = std::source_location::current()) {
        subscriptions.push_back(event.Subscribe(WhileAlive(std::move(callback)), place));
    }

    /// The same until it is next disabled; for `OnEnable`.
    template <class Callback, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, Callback callback,
                            std::source_location place = std::source_location::current()) {
        subscriptionsWhileEnabled.push_back(event.Subscribe(WhileAlive(std::move(callback)), place));
    }

    /// The node that carries this component; set before `Awake`.
    Ref<Node> node;

protected:
    /// Once, when the node is first active. The layout's fields are bound by then.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before the first update and the first drawing, so after the setters that were chained to its creation.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// After `OnDisable`, and only for a component that woke.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Lifecycle;

    /// Whether a component is on the list of one per-frame hook. The default hooks take it off for good.
    struct Listing {
        bool isWanted = true;
        bool isListed = false;
    };

    virtual void FixedUpdate() { fixedUpdates.isWanted = false; }
    virtual void Update() { updates.isWanted = false; }
    virtual void LateUpdate() { lateUpdates.isWanted = false; }

    template <class Member, class Class, class... Args>
    void Invoke(Member Class::* method, Args&&... arguments) {
        Class& self = static_cast<Class&>(*this);
        if constexpr (std::is_invocable_v<decltype(method), Class&, Args...>) {
            (self.*method)(std::forward<Args>(arguments)...);
        } else {
            (self.*method)();
        }
    }

    template <class Callback, class... Args>
        requires std::is_class_v<Callback>
    void Invoke(Callback& callback, Args&&... arguments) {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            callback(std::forward<Args>(arguments)...);
        } else {
            callback();
        }
    }

    void RefreshState();
    void RunHook(void (Component::*hook)(), const char* hookName);
    void RunDestroyHook();
    void DestroyComponentNow();

    std::vector<Subscription> subscriptions;
    std::vector<Subscription> subscriptionsWhileEnabled;
    Listing starts;
    Listing fixedUpdates;
    Listing updates;
    Listing lateUpdates;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isDestroyed = false;
    bool hasRoutines = false;
};

}  // namespace asteron
