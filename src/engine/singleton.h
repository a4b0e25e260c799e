#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "base/log.h"
#include "base/runs.h"
#include "engine/component.h"
#include "engine/engine.h"

namespace asteron {

/// A manager that is made on first use and kept until the run ends, which in the game is when the process ends. `T`
/// keeps its constructor private and names `Singleton<T>` as a friend. The build refuses a `T` that anyone can make
/// without arguments; a public constructor with arguments is not seen, as the language cannot list a class's
/// constructors.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "a singleton's constructor must not be public");
        [[maybe_unused]] static const bool forgetsAtRunEnd =
            (Runs::AtEnd([] { delete std::exchange(instance, nullptr); }), true);
        if (instance == nullptr) {
            instance = new T;
        }
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
};

/// A manager that is a component. The first use finds it in the scene, or makes it on a node that survives scene
/// changes. Once it is destroyed or the application quits there is none for the rest of the run.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (IsShuttingDown()) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", FullTypeName(typeid(T)));
            return nullptr;
        }
        if (!instance) {
            instance = Node::Root().GetComponentInChildren<T>();
        }
        if (!instance) {
            const Ref<Node> home = Node::Create(FullTypeName(typeid(T)) + " (Singleton)");
            home->KeepAcrossScenes();
            instance = home->AddComponent<T>();
        }
        return instance;
    }

    static bool IsShuttingDown() { return destroyedInRun == Runs::Count() || Engine::IsQuitting(); }

protected:
    void OnDestroy() override { destroyedInRun = Runs::Count(); }

private:
    static inline Ref<T> instance;
    static inline std::optional<int> destroyedInRun;
};

}  // namespace asteron
