#pragma once

#include "ui/pools/optimize_pool.h"

namespace asteron::Guild {

/// The pooled rows of one list on a guild screen.
class RowList {
public:
    /// Takes every row back. The first call makes the pool, on `host`.
    void Reset(const Ref<Node>& host, const Prefab& goPrefab, const Ref<Node>& root) {
        if (!goPool) {
            goPool = OptimizePool::MakeOptimizePool(host, goPrefab);
        }
        goRoot = root;
        goPool->Remove(goRoot);
    }

    template <class T>
    Ref<T> Add() {
        return goPool->AddChild<T>(goRoot);
    }

    int Count() const { return goRoot->ChildCount(); }

private:
    Ref<OptimizePool> goPool;
    Ref<Node> goRoot;
};

}  // namespace asteron::Guild
