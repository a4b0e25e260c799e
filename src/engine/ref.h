#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace asteron {

/// A class's name with a dot after each namespace: "asteron.Guild.MainPopup".
std::string FullTypeName(const std::type_info& type);
/// The same without the project's own namespace: "Guild.MainPopup".
std::string TypeName(const std::type_info& type);

/// Whether a node or component is still there. It is shared with the handles, and outlives the object.
class Life {
public:
    Life() = default;
    Life(const Life& other) : state(other.state) { Hold(); }
    Life(Life&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    ~Life() { Release(); }

    Life& operator=(Life other) noexcept {
        std::swap(state, other.state);
        return *this;
    }

    bool IsAlive() const { return state != nullptr && state->isAlive; }

private:
    friend class Object;

    struct State {
        int holders = 1;
        bool isAlive = true;
    };

    void Hold() {
        if (state != nullptr) {
            ++state->holders;
        }
    }

    void Release() {
        if (state != nullptr && --state->holders == 0) {
            delete state;
        }
    }

    State* state = nullptr;
};

/// What a `Ref` can point at: a node or a component. The scene owns them all.
class Object {
public:
    Object() { life.state = new Life::State; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    const Life& GetLife() const { return life; }

protected:
    void EndLife() { life.state->isAlive = false; }

private:
    Life life;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

/// A handle to a node or component. It reads as none once its target is destroyed, and throws when used then.
/// A forward declaration of `T` is enough to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), life(object != nullptr ? object->GetLife() : Life()) {}

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. The pointer must not outlive the call that asked for it.
    T* Get() const { return life.IsAlive() ? target : nullptr; }

    T* operator->() const {
        if (!life.IsAlive()) {
            ThrowDeadRef(typeid(T*));
        }
        return target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.IsAlive(); }

    /// The same target as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }

    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Life life;
};

}  // namespace asteron
