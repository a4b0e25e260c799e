/*
 * Keeps a queue of spare nodes under each pool name: Pop takes from the front and Return appends
 * at the back. Return finds the queue by the node's own name, so a borrower must not rename it.
 * Nodes in use are not recorded here.
 */
#include "ui/pools/object_pool_container.h"

#include <algorithm>

namespace asteron {

Ref<ObjectPoolContainer> ObjectPoolContainer::Instance() {
    if (!instance) {
        instance = Node::Create("ObjectPoolContainer")->AddComponent<ObjectPoolContainer>();
    }
    return instance;
}

void ObjectPoolContainer::CreateObjectPool(const std::string& poolingName, const Prefab& poolObj, int createCount,
                                           const Ref<Node>& parentTr) {
    // An existing entry keeps its first prefab and parent, and the new arguments for them are
    // ignored. Calls for 5 and then 3 under one name make 8 copies of the first prefab.
    Grow(poolingName, objectPoolDic.try_emplace(poolingName, Pool{poolObj, parentTr}).first->second, createCount);
}

void ObjectPoolContainer::Grow(const std::string& name, Pool& pool, int count) {
    for (int i = 0; i < count; ++i) {
        pool.free.push_back(pool.prefab.InstantiateInactive(pool.parent ? pool.parent : node));
        pool.free.back()->SetName(name);
    }
}

Ref<Node> ObjectPoolContainer::Pop(std::string_view poolingName) {
    const auto found = objectPoolDic.find(poolingName);
    if (found == objectPoolDic.end()) {
        throw std::out_of_range(fmt::format("there is no pool named \"{}\"", poolingName));
    }
    auto& [name, pool] = *found;
    std::erase(pool.free, nullptr);  // one may have been destroyed with a node that borrowed it
    // Growing at one rather than zero keeps a spare: with one node free, a second is made and one
    // stays behind. With none free, the new node is the one handed out.
    if (pool.free.size() <= 1) {
        Grow(name, pool, 1);
        // A sign for a developer that the pool was made too small, which plain play meets often.
        Log::Info("Create More Pooling Obj :{}", name);
    }
    const Ref<Node> taken = pool.free.front();
    pool.free.pop_front();
    return taken;
}

Ref<Node> ObjectPoolContainer::Spawn(std::string_view poolingName, Vector3 position) {
    const Ref<Node> spawned = Pop(poolingName);
    // Placed while still off, so the node does not appear at its previous position.
    spawned->SetPosition(position);
    spawned->SetActive(true);
    return spawned;
}

void ObjectPoolContainer::Return(const Ref<Node>& obj) {
    const auto found = objectPoolDic.find(obj->Name());
    // A node queued twice would be handed to two borrowers at once.
    if (found != objectPoolDic.end() && std::ranges::count(found->second.free, obj) == 0) {
        found->second.free.push_back(obj);
    }
}

void ObjectPoolContainer::RemovePool(std::string_view key) {
    const auto found = objectPoolDic.find(key);
    if (found == objectPoolDic.end()) {
        return;
    }
    for (const Ref<Node>& obj : found->second.free) {
        if (obj) {
            obj->Destroy();
        }
    }
    // With the entry gone, a node still in use finds no pool when it is returned, and Return
    // leaves it as it is.
    objectPoolDic.erase(found);
}

}  // namespace asteron
