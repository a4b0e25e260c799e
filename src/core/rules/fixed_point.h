#pragma once

#include "base/big_integer.h"

/// The only ways in which a big integer is scaled by a float: fixed point with four decimals, so that every device and
/// the server reach the same integer.
namespace asteron::CommonUtil {

/// To four decimals, midpoints away from zero.
float Round4(double value);

/// A positive product rounds half up; a negative one is cut toward zero. Throws for a factor that is not finite.
BigInteger Multiply(const BigInteger& value, float factor);

/// Cut toward zero. Throws when the divisor is 0 at four decimals.
BigInteger Divide(const BigInteger& value, float divisor);

}  // namespace asteron::CommonUtil
