/*
 * Recycles list rows through a switched-off holder node. New takes from the front of the free rows
 * and makes more when there are none, while Delete parks a row under the holder and queues it at
 * the back. Setting makes that holder, so MakeOptimizePool calls it before giving the pool out.
 */
#include "ui/pools/optimize_pool.h"

#include <algorithm>

namespace asteron {

Ref<OptimizePool> OptimizePool::MakeOptimizePool(const Ref<Node>& go, const Prefab& goPrefab, int initSize,
                                                 int stepSize) {
    if (!go) {
        Log::Error(" >>> [OptimizePool] component add failed!!");
        return nullptr;
    }
    const Ref<OptimizePool> pool = go->AddComponent<OptimizePool>();
    pool->Setting(goPrefab, initSize, stepSize);
    return pool;
}

void OptimizePool::Setting(const Prefab& prefab, int initSize, int growBy) {
    goPrefab = prefab;
    stepSize = growBy;
    if (!goRoot) {
        goRoot = Node::Create("[OptimizePool]", node);
        goRoot->SetActive(false);
    }
    // A repeated call with rows still free makes none; those rows keep the earlier template, and
    // the new one serves later growth.
    if (goList.empty()) {
        Grow(initSize);
    }
}

void OptimizePool::Grow(int count) {
    // An empty template ends the loop at once, which is how New comes to return null.
    for (int i = 0; goPrefab && i < count; ++i) {
        goList.push_back(goPrefab.InstantiateInactive(goRoot));
    }
}

Ref<Node> OptimizePool::New() {
    // With both sizes at 8, the ninth row taken without a return makes 8 more and leaves 7 free.
    if (goList.empty()) {
        Grow(stepSize);
    }
    if (goList.empty()) {
        return nullptr;
    }
    const Ref<Node> item = goList.front();
    goList.pop_front();
    return item;
}

Ref<Node> OptimizePool::AddChild(const Ref<Node>& parent, bool isActive) {
    const Ref<Node> item = New();
    AttachToLastSibling(item, parent, isActive);
    return item;
}

// The holder is itself a child of the list's root when the pool sits on that root.
void OptimizePool::Delete(const Ref<Node>& go) {
    if (!goRoot || !go || go == goRoot || std::ranges::count(goList, go) > 0) {
        return;
    }
    go->SetActive(false);
    go->SetParent(goRoot);
    goList.push_back(go);
}

void OptimizePool::AttachToLastSibling(const Ref<Node>& goItem, const Ref<Node>& goParent, bool isActive) {
    if (goItem) {
        goItem->SetParent(goParent);
        // Reset after the change of parent, so that the placement is relative to the new one, and
        // before the row is switched on.
        goItem->ResetLocalPlacement();
        goItem->SetActive(isActive);
    }
}

}  // namespace asteron
