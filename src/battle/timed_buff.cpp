/*
 * Finds a buff's row through its HUD icon, and returns null without a manager, an icon or a buff
 * still in force.
 */
#include "battle/timed_buff.h"

#include "battle/buffs/ingame_buff_manager.h"

namespace asteron {

Row<BuffData> BuffInForce(std::string_view buffId) {
    const Ref<IngameBuffManager> manager = IngameBuffManager::instance;
    if (!manager) {
        return nullptr;
    }
    const Ref<IngameBuffUIInfo> icon = manager->buffInfoDic.ValueOr(std::string(buffId));
    return icon && icon->IsInForce() ? icon->buffData : nullptr;
}

}  // namespace asteron
