/*
 * Turns a float into a whole number of ten-thousandths and leaves the rest to integer arithmetic.
 */
#include "core/rules/fixed_point.h"

#include <cmath>

namespace asteron::CommonUtil {
namespace {

constexpr unsigned long kScale = 10000;
constexpr double kLargestMachineFactor = 1e18;

double Scaled(double value) {
    return std::round(value * kScale);
}

}  // namespace

float Round4(double value) {
    return static_cast<float>(Scaled(value) / kScale);
}

// Every hit passes through here several times, so it works in place on one GMP value.
BigInteger Multiply(const BigInteger& value, float factor) {
    const double scaled = Scaled(factor);
    BigInteger product;
    // The bound lies below the limit of a 64-bit `long`, so the cast cannot overflow. A NaN fails
    // the comparison too and takes the other branch.
    if (std::abs(scaled) < kLargestMachineFactor) {
        mpz_mul_si(product.Raw(), value.Raw(), static_cast<long>(scaled));
    } else {
        product = value * BigInteger(scaled);
    }
    // Half the scale makes the cut below round half up: 5 times 0.5 is 25000, then 30000, so 3.
    // Without it, -5 times 0.5 ends at -2.
    if (product.Sign() > 0) {
        mpz_add_ui(product.Raw(), product.Raw(), kScale / 2);
    }
    mpz_tdiv_q_ui(product.Raw(), product.Raw(), kScale);
    return product;
}

BigInteger Divide(const BigInteger& value, float divisor) {
    return value * kScale / BigInteger(static_cast<float>(Scaled(divisor)));
}

}  // namespace asteron::CommonUtil
