#pragma once

#include <deque>

#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

/// Spare rows of one list. A refresh calls `Remove` on the list's root, and then `AddChild` for each row.
class OptimizePool : public Component {
public:
    static constexpr int kDefaultSize = 8;

    static Ref<OptimizePool> MakeOptimizePool(const Ref<Node>& go, const Prefab& goPrefab, int initSize = kDefaultSize,
                                              int stepSize = kDefaultSize);

    void Setting(const Prefab& prefab, int initSize, int growBy);

    /// A free item, or none when there is no template to make one from.
    Ref<Node> New();

    /// A free item as the last child of `parent`.
    Ref<Node> AddChild(const Ref<Node>& parent, bool isActive = true);

    template <class T>
    Ref<T> AddChild(const Ref<Node>& parent) {
        const Ref<Node> item = AddChild(parent);
        return item ? item->GetComponent<T>() : nullptr;
    }

    /// Takes back the children of `goParent` that carry a `T`, by default all; false when it has no children.
    template <class T = void>
    bool Remove(const Ref<Node>& goParent) {
        const std::vector<Ref<Node>> children = goParent->Children();
        for (const Ref<Node>& child : children) {
            if constexpr (std::is_void_v<T>) {
                Delete(child);
            } else if (child->GetComponent<T>()) {
                Delete(child);
            }
        }
        return !children.empty();
    }

    /// Takes one item back.
    void Delete(const Ref<Node>& go);

    static void AttachToLastSibling(const Ref<Node>& goItem, const Ref<Node>& goParent, bool isActive);

private:
    void Grow(int count);

    Ref<Node> goRoot;
    Prefab goPrefab;
    std::deque<Ref<Node>> goList;
    int stepSize = kDefaultSize;
};

}  // namespace asteron
