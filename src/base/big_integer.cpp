/*
 * Implements whole numbers of any size on top of GMP. The compound operators change the value in
 * place, and the conversions lead to and from text, doubles and built-in integers. Input without a
 * meaningful result, such as bad text or a zero divisor, throws, whereas a value too large for an
 * int is clamped.
 */
#include "base/big_integer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "base/strings.h"

namespace asteron {
namespace {

constexpr int kDecimal = 10;

// Has to run before GMP divides, because GMP answers a zero divisor by raising a fatal signal, not
// an exception that could be caught.
void RequireDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) {
        throw std::domain_error("BigInteger: division by zero");
    }
}

}  // namespace

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(number, other.number);
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    // Swapping needs no allocation and leaves `other` valid, holding this number's former value.
    mpz_swap(number, other.number);
    return *this;
}

BigInteger BigInteger::Truncate(double value) {
    // GMP cannot take an infinity or a NaN, so they are refused first. Other values lose their
    // fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(value)) {
        throw std::domain_error("BigInteger: not a finite number");
    }
    BigInteger result;
    mpz_set_d(result.number, value);
    return result;
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto value = TryParse(text)) {
        return std::move(*value);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    std::string digits = Trim(text);
    const bool isNegative = digits.starts_with('-');
    // The sign is taken off by hand because mpz_set_str refuses a leading plus. Only one is
    // removed, so "+-5" fails the digit test below.
    if (isNegative || digits.starts_with('+')) {
        digits.erase(0, 1);
    }
    // Stricter than GMP, which would skip white space between the digits and read "1 2" as 12.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    BigInteger result;
    mpz_set_str(result.number, digits.c_str(), kDecimal);
    return isNegative ? -result : result;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    // GMP takes the exponent as unsigned, so -1 would turn into an enormous power. An exponent of
    // 0 gives 1.
    if (exponent < 0) {
        throw std::domain_error("BigInteger: negative exponent");
    }
    BigInteger result;
    mpz_pow_ui(result.number, base.number, exponent);
    return result;
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    return value.Sign() < 0 ? -value : value;
}

std::string BigInteger::ToString() const {
    // The size counts neither the sign nor the closing null, hence the 2, and may be one digit too
    // high. For -123 with a size of 3, the buffer has 5 characters and is then cut to the 4
    // written.
    std::string text(mpz_sizeinbase(number, kDecimal) + 2, '\0');
    mpz_get_str(text.data(), kDecimal, number);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInteger::ToInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped, not wrapped: 5000000000 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

int64_t BigInteger::ToInt64() const {
    if (mpz_fits_slong_p(number)) {
        return mpz_get_si(number);
    }
    return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double BigInteger::ToDouble() const {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, number);
    // The mantissa lies between 0.5 and 1 in size. Scaling it gives an infinity when the number is
    // too large for a double, and Log10 relies on that.
    return std::scalbln(mantissa, exponent);
}

double BigInteger::Log10() const {
    const double value = ToDouble();
    if (std::isfinite(value)) {
        return std::log10(value);
    }
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, number);
    // Beyond a double's range, the logarithm is the sum of its parts. For 2^2000 the mantissa is
    // 0.5 and the exponent 2001, so -0.301 + 602.361 gives 602.06.
    return std::log10(mantissa) + static_cast<double>(exponent) * std::log10(2.0);
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(result.number, number);
    return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(number, number, other.number);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(number, number, other.number);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(number, number, other.number);
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    RequireDivisor(other);
    // Rounds towards zero, as built-in integers do: -7 / 2 is -3, and the matching remainder is
    // -1.
    mpz_tdiv_q(number, number, other.number);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    RequireDivisor(other);
    mpz_tdiv_r(number, number, other.number);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

}  // namespace asteron

fmt::format_context::iterator fmt::formatter<asteron::BigInteger>::format(const asteron::BigInteger& value,
                                                                          fmt::format_context& context) const {
    // Formatted as text, so the width and alignment of a format string apply to the digits. The
    // temporary string lives until the call has returned.
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(value.ToString()), context);
}
