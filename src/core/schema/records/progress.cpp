/*
 * Reads a gold land entry's bonus from the global setting whose id is derived from its Key.
 */
#include "core/schema/records/progress.h"

#include "core/rules/gold_land_buffs.h"
#include "core/store/net_data_util.h"

namespace asteron::S {

int PlayerGoldLandStruct::GoldIncreasePerValue() const {
    return NetDataUtil::GetGlobalSettingInt(GoldLand::PercentSettingId(Key));
}

}  // namespace asteron::S
