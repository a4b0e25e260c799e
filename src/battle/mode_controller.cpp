#include "battle/mode_controller.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(ModeController) {}

bool ModeController::IsMainBattle() {
    return Is(BattleMode::Stage) || Is(BattleMode::GoldLand) || Is(BattleMode::DealRank) ||
           Is(BattleMode::CollectEvent);
}

}  // namespace asteron
