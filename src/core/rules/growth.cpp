/*
 * Grows values in a straight line, by a percentage or by a fixed amount per step; a level below
 * `levelMinus` lowers a value with positive growth.
 */
#include "core/rules/growth.h"

#include "core/rules/fixed_point.h"

namespace asteron::CommonUtil {

float GetGrowthValue(float value, float growth, int level, int levelMinus) {
    return value + value * growth * 0.01f * static_cast<float>(level - levelMinus);
}

BigInteger GetBigGrowthValue(const BigInteger& value, const BigInteger& growth, int level, int levelMinus) {
    // Multiplying out first leaves one rounding: 150 with 5 percent over 3 steps adds 22.5,
    // rounded to 23, where rounding each step would add 24.
    return value + Multiply(value * growth * (level - levelMinus), 0.01f);
}

float GetGrowthValuePer(float value, float growth, int level, int levelMinus) {
    return value + static_cast<float>(level - levelMinus) * growth;
}

BigInteger GetBigGrowthValuePer(const BigInteger& value, const BigInteger& growth, int level, int levelMinus) {
    return value + growth * (level - levelMinus);
}

}  // namespace asteron::CommonUtil
