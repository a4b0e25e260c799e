#include "core/rules/item_costs.h"

#include "core/rules/growth.h"
#include "core/schema/rows/equipment.h"

namespace asteron::CommonUtil {
namespace {

constexpr int kLevelsPerCopy = 10;
/// Below this level a relic takes one copy more.
constexpr int kEndOfExtraCopy = 30;

constexpr int kLevelsPerSkein = 10;
constexpr int kCostumeBaseDia = 75;
/// The dia of a costume level rises by this much, every that many levels.
constexpr int kCostumeDiaStep = 50;

}  // namespace

BigInteger GetRelicStoneCost(const RelicData& relic, int level) {
    return GetBigGrowthValuePer(relic.stone, relic.stone_growth, level, 1);
}

int GetRelicCopiesNeeded(int level) {
    return (level < kEndOfExtraCopy ? 1 : 0) + level / kLevelsPerCopy;
}

CostumeCost GetCostumeLevelUpCost(int level, int count) {
    CostumeCost cost;
    for (int from = level; from < level + count; ++from) {
        cost.skein += from / kLevelsPerSkein + 1;
        cost.dia += from / kCostumeDiaStep * kCostumeDiaStep + kCostumeBaseDia;
    }
    return cost;
}

}  // namespace asteron::CommonUtil
