#pragma once

#include <string>

#include "engine/node.h"

/// The pools of a fighting scene, which its controller makes when it wakes.
namespace asteron::BattlePools {

/// A pool of the layout "Prefabs/Battle/<name>", under `parent` or else the pool container.
void Create(const std::string& name, int count, const Ref<Node>& parent = {});

/// What no fight does without: "DamageFrame", "BlueHit", "RedHit", the enemies and "Blood0" to "Blood2".
void CreateFightPools(const std::string& enemyPool = "Enemy");

/// "Coin", "Ample", "Event" and "EquipCoin".
void CreateDropPools(const Ref<Node>& parent);

/// "GroundSmoke", "Dust0" and "Dust1".
void CreateDustPools();

}  // namespace asteron::BattlePools
