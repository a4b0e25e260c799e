#pragma once

#include <type_traits>

#include "base/log.h"
#include "engine/component.h"
#include "engine/engine.h"

namespace asteron {

/// A manager that is made on first use and kept until the process ends. `T` keeps its constructor private and names
/// `Singleton<T>` as a friend.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "a singleton's constructor must not be public");
        static T& instance = *new T;
        return instance;
    }

protected:
    Singleton() = default;
};

/// A manager that is a component. The first use finds it in the scene, or makes it on a node that survives scene
/// changes. Once it is destroyed or the application quits there is none, for good.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (IsShuttingDown()) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName(typeid(T)));
            return nullptr;
        }
        if (!instance) {
            instance = Node::Root().GetComponentInChildren<T>();
        }
        if (!instance) {
            const Ref<Node> home = Node::Create(TypeName(typeid(T)) + " (Singleton)");
            home->KeepAcrossScenes();
            instance = home->AddComponent<T>();
        }
        return instance;
    }

    static bool IsShuttingDown() { return wasDestroyed || Engine::IsQuitting(); }

protected:
    void OnDestroy() override { wasDestroyed = true; }

private:
    static inline Ref<T> instance;
    static inline bool wasDestroyed = false;
};

}  // namespace asteron
