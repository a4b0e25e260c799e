#pragma once

#include "base/big_integer.h"

/// The curves along which table values grow. Each counts `level - levelMinus` steps.
namespace asteron::CommonUtil {

/// Each step adds `growth` percent of `value`.
float GetGrowthValue(float value, float growth, int level, int levelMinus = 0);
BigInteger GetBigGrowthValue(const BigInteger& value, const BigInteger& growth, int level, int levelMinus = 0);

/// Each step adds `growth`.
float GetGrowthValuePer(float value, float growth, int level, int levelMinus = 0);
BigInteger GetBigGrowthValuePer(const BigInteger& value, const BigInteger& growth, int level, int levelMinus = 0);

}  // namespace asteron::CommonUtil
