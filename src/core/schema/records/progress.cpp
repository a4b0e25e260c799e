#include "core/schema/records/progress.h"

#include "core/store/net_data_util.h"

namespace asteron::S {

int PlayerGoldLandStruct::GoldIncreasePerValue() const {
    return NetDataUtil::GetGlobalSettingInt("gold_land_gold_per_" + Key);
}

}  // namespace asteron::S
