#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

/// The scene's named pools of ready-made nodes, so that a fight creates nothing. A pooled node carries its pool's name.
class ObjectPoolContainer : public Component {
public:
    /// Makes the scene's container when there is none; code that runs during tear-down asks `IsInstance` first.
    static Ref<ObjectPoolContainer> Instance();
    static bool IsInstance() { return static_cast<bool>(instance); }

    /// Makes switched-off copies under `parentTr` (none: the container). An existing pool grows by copies of its own.
    void CreateObjectPool(const std::string& poolingName, const Prefab& poolObj, int createCount,
                          const Ref<Node>& parentTr = {});

    /// The caller places the node and switches it on. A pool never runs dry; a name without one throws.
    Ref<Node> Pop(std::string_view poolingName);

    /// Takes a node, puts it at a world position and switches it on.
    Ref<Node> Spawn(std::string_view poolingName, Vector3 position);

    /// Ignores a node that belongs to no pool, or is in its pool already.
    void Return(const Ref<Node>& obj);

    /// Destroys the free nodes; those in use go on.
    void RemovePool(std::string_view key);
    bool ContainsKey(std::string_view key) const { return objectPoolDic.contains(key); }

private:
    struct Pool {
        Prefab prefab;
        Ref<Node> parent;
        std::deque<Ref<Node>> free;
    };

    void Grow(const std::string& name, Pool& pool, int count);

    static inline Ref<ObjectPoolContainer> instance;

    std::map<std::string, Pool, std::less<>> objectPoolDic;
};

}  // namespace asteron
