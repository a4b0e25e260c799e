/*
 * Answers questions about the mode for the shared battle code. The static helpers go by
 * CurrentMode, so with no controller in the scene IsMainBattle is false and the pet preset is
 * None.
 */
#include "battle/mode_controller.h"

#include "battle/units/base_character_info.h"
#include "engine/layout/describe.h"
#include "stage/enemies/base_enemy_manager.h"
#include "stage/enemies/enemy_info.h"

namespace asteron {

DESCRIBE(ModeController) {}

bool ModeController::IsMainBattle() {
    return Is(BattleMode::Stage) || Is(BattleMode::GoldLand) || Is(BattleMode::DealRank) ||
           Is(BattleMode::CollectEvent);
}

E::PetPresetType ModeController::CurrentPetPreset() {
    switch (CurrentMode()) {
        case BattleMode::Stage:
            return E::PetPresetType::Stage;
        case BattleMode::RushTower:
            return E::PetPresetType::RushTower;
        case BattleMode::GoldLand:
            return E::PetPresetType::GoldLand;
        case BattleMode::DealRank:
            return E::PetPresetType::DealRank;
        // CollectEvent lands here although IsMainBattle counts it, so the two lists are kept
        // separately.
        default:
            return E::PetPresetType::None;
    }
}

Ref<BaseCharacterInfo> ModeController::TargetEnemy() const {
    return BaseEnemyManager::CurrentTarget();
}

}  // namespace asteron
