#include "battle/timed_buff.h"

#include "core/schema/rows/battle.h"
#include "core/store/rows.h"

namespace asteron {

Row<BuffData> BuffInForce(std::string_view buffId) {
    // TODO(battle/buffs): ask IngameBuffManager instead: it exists, and its icon of this buff is fully opaque
    const Row<PlayerBuffData> owned = FindRow<PlayerBuffData>(buffId);
    return owned && owned->sec > 0 ? FindRow<BuffData>(buffId) : nullptr;
}

}  // namespace asteron
