/*
 * Formats rows of the equipment gacha for logs.
 */
#include "core/schema/rows/gacha.h"

#include "base/format.h"
#include "core/schema/json_convert.h"

namespace asteron {

std::string EquipGachaProbData::ToString() const {
    return Format("{0}/{1}/{2}/{3}", id, level, item_grade, prob);
}

std::string EquipGachaLevelData::ToString() const {
    // The rewards are a list of structs, so they are turned into JSON to be printed as text.
    return Format("{0}/{1}/{2}", level, need_gacha_count, ToJson(next_level_up_rewards).Dump());
}

}  // namespace asteron
