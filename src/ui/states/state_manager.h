#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/component.h"

namespace asteron {

/// One of the views that a screen switches between: a tab, a toggle or a page.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

/// Keeps one view current out of a fixed set. The views are components that implement `IState`; a destroyed one reads
/// as none. An enumeration key starts at its zero member, so the first change has to be forced.
template <class EState>
class StateManager {
public:
    /// Throws for a key that is already registered.
    void Add(const EState& eState, Ref<Component> oState) {
        if (!dicState.emplace(eState, oState).second) {
            throw std::invalid_argument("The state is already registered");
        }
    }

    /// The current view stays current.
    void Remove(const EState& eState) { dicState.erase(eState); }

    /// None when the key has no view, or one of another class.
    template <class T = Component>
    Ref<T> Find(const EState& eState) const {
        const auto found = dicState.find(eState);
        return found == dicState.end() ? Ref<T>() : found->second.template As<T>();
    }

    bool IsState(const EState& eState) const { return hasState && currentState == eState; }

    /// Leaves the current view and enters that of the key. False when the key is current already and not `forced`.
    bool ChangeState(EState eState, bool forced = false) {
        if (!forced && IsState(eState)) {
            return false;
        }
        Tell(&IState::Exit);
        previousState = currentState;
        previousObject = currentObject;
        currentState = eState;
        hasState = true;
        currentObject = Find(eState);
        Tell(&IState::Enter);
        return true;
    }

    void Update() { Tell(&IState::Execute); }

    /// Leaves the current view and forgets every view. The keys keep their values.
    void Destroy() {
        Tell(&IState::Exit);
        currentObject = nullptr;
        previousObject = nullptr;
        dicState.clear();
    }

    std::map<EState, Ref<Component>> dicState;
    EState currentState{};
    Ref<Component> currentObject;
    EState previousState{};
    Ref<Component> previousObject;

private:
    void Tell(void (IState::*step)()) {
        if (currentObject) {
            (dynamic_cast<IState&>(*currentObject).*step)();
        }
    }

    bool hasState = std::is_enum_v<EState>;
};

/// The same over text keys, where no key is current before the first change.
template <class EState>
using StateManagerEx = StateManager<EState>;

}  // namespace asteron
