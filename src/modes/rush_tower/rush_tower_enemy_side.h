#pragma once

#include "core/store/row.h"
#include "stage/enemies/base_enemy_manager.h"
#include "stage/enemies/enemy_info.h"

namespace asteron {

/// The tower's enemy side: one boss, whose death wins the floor.
class RushTowerEnemyManager : public BaseEnemyManager {
    COMPONENT(RushTowerEnemyManager, BaseEnemyManager);

public:
    static constexpr const char* kPool = "RushTowerEnemy";
    static inline Ref<RushTowerEnemyManager> instance;

    void Init(const Row<EnemyData>& boss);

private:
    void Awake() override;
    void OnKill() override;
    void OnHitSurvived() override;
    bool UsesBossCuts(bool /*isBoss*/) const override { return true; }

    Routine CoSpawnEnemy();

    Row<EnemyData> rushTowerEnemyData;
};

/// The boss of a floor. It grows out of the ground, and can be hit from its first moment.
class RushTowerEnemyInfo : public EnemyInfo {
    COMPONENT(RushTowerEnemyInfo, EnemyInfo);

protected:
    void Enter() override;
};

}  // namespace asteron
