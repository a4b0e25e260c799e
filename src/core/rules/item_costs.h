#pragma once

#include "base/big_integer.h"

namespace asteron {

struct RelicData;

/// What equipment and relics cost to grow. The screens show these, and the server charges them.
namespace CommonUtil {

/// The copies of one grade that make one of the next, and the copies of the last grade that buy an exclusive draw.
constexpr int kCopiesPerComposition = 5;

/// The stones and the copies that take a relic from `level` to the next.
BigInteger GetRelicStoneCost(const RelicData& relic, int level);
int GetRelicCopiesNeeded(int level);

}  // namespace CommonUtil
}  // namespace asteron
