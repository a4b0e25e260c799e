/*
 * Creates the object pools for fights, drops and dust by name, each through `Create` and the
 * shared pool container.
 */
#include "battle/battle_pools.h"

#include "ui/pools/object_pool_container.h"

namespace asteron::BattlePools {
namespace {

constexpr int kHitCount = 30;
constexpr int kEnemyCount = 10;
constexpr int kDropCount = 20;
constexpr int kRareDropCount = 5;
constexpr int kSmokeCount = 10;
constexpr int kDustCount = 5;

}  // namespace

// The name serves both as the pool's name and as the end of the layout's path: "Coin" loads
// "Prefabs/Battle/Coin".
void Create(const std::string& name, int count, const Ref<Node>& parent) {
    ObjectPoolContainer::Instance()->CreateObjectPool(name, Prefab::Load("Prefabs/Battle/" + name), count, parent);
}

// `enemyPool` goes through `Create` too, so it must name a layout in the same folder as the
// others.
void CreateFightPools(const std::string& enemyPool) {
    for (const char* name : {"DamageFrame", "BlueHit", "RedHit"}) {
        Create(name, kHitCount);
    }
    Create(enemyPool, kEnemyCount);
    for (const char* name : {"Blood0", "Blood1", "Blood2"}) {
        Create(name, kHitCount);
    }
}

void CreateDropPools(const Ref<Node>& parent) {
    Create("Coin", kDropCount, parent);
    Create("Ample", kRareDropCount, parent);
    Create("Event", kDropCount, parent);
    Create("EquipCoin", kDropCount, parent);
}

void CreateDustPools() {
    Create("GroundSmoke", kSmokeCount);
    Create("Dust0", kDustCount);
    Create("Dust1", kDustCount);
}

}  // namespace asteron::BattlePools
