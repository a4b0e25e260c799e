#pragma once

#include "base/big_integer.h"

namespace asteron {

struct RelicData;

/// What equipment, relics and costumes cost to grow. The screens show these, and the server charges them.
namespace CommonUtil {

/// The copies of one grade that make one of the next, and the copies of the last grade that buy an exclusive draw.
constexpr int kCopiesPerComposition = 5;

/// The stones and the copies that take a relic from `level` to the next.
BigInteger GetRelicStoneCost(const RelicData& relic, int level);
int GetRelicCopiesNeeded(int level);

/// The most levels that a costume gains at once.
constexpr int kCostumeLevelStep = 10;
/// A costume's growth option of this value or more is not rolled again.
constexpr float kTopCostumeGrowth = 5;

struct CostumeCost {
    int skein = 0;
    int dia = 0;
};

/// What `count` levels cost a costume of `level`.
CostumeCost GetCostumeLevelUpCost(int level, int count);

}  // namespace CommonUtil
}  // namespace asteron
