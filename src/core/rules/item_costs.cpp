#include "core/rules/item_costs.h"

#include "core/rules/growth.h"
#include "core/schema/rows/equipment.h"

namespace asteron::CommonUtil {
namespace {

constexpr int kLevelsPerCopy = 10;
/// Below this level a relic takes one copy more.
constexpr int kEndOfExtraCopy = 30;

}  // namespace

BigInteger GetRelicStoneCost(const RelicData& relic, int level) {
    return GetBigGrowthValuePer(relic.stone, relic.stone_growth, level, 1);
}

int GetRelicCopiesNeeded(int level) {
    return (level < kEndOfExtraCopy ? 1 : 0) + level / kLevelsPerCopy;
}

}  // namespace asteron::CommonUtil
