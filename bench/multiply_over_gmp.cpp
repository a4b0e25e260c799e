// The fixed-point product of a 60-digit number against the same arithmetic in bare GMP, which reuses its result.
#include <benchmark/benchmark.h>

#include "bench/support/bench.h"
#include "core/rules/fixed_point.h"

namespace asteron {
namespace {

constexpr int kBatch = 1000;
constexpr float kFactor = 1.2345f;
// `kFactor` times `kScale`, 1.2345 * 10000 = 12345. The three constants must change together, or
// the two sides multiply by different factors.
constexpr long kScaledFactor = 12345;
constexpr unsigned long kScale = 10000;

void Run() {
    // A 60-digit quotient, since 10^60 / 7 is about 1.43 * 10^59.
    const BigInteger value = BigInteger::Pow(10, 60) / 7;
    const double ours = Bench::SecondsPerCall([&] {
        for (int call = 0; call < kBatch; ++call) {
            benchmark::DoNotOptimize(CommonUtil::Multiply(value, kFactor));
        }
    });
    BigInteger product;
    const double bare = Bench::SecondsPerCall([&] {
        for (int call = 0; call < kBatch; ++call) {
            mpz_mul_si(product.Raw(), value.Raw(), kScaledFactor);
            // Half the scale turns the truncating division into rounding to nearest: for a value
            // of 3, 37035 + 5000 = 42035, which gives 4, not 3.
            mpz_add_ui(product.Raw(), product.Raw(), kScale / 2);
            mpz_tdiv_q_ui(product.Raw(), product.Raw(), kScale);
            benchmark::DoNotOptimize(product);
        }
    });
    // Both times cover one batch of `kBatch` products, so the batch size cancels out.
    Bench::Report("multiply_over_gmp", ours / bare, "x");
}

const Bench::Registration kRegistration("multiply_over_gmp", Run);

}  // namespace
}  // namespace asteron
