#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmp.h>

namespace asteron {

/// A whole number of any size. Division truncates toward zero and throws for a zero divisor.
class BigInteger {
public:
    BigInteger() noexcept { mpz_init(number); }
    template <std::signed_integral T>
    BigInteger(T value) {
        mpz_init_set_si(number, value);
    }
    template <std::unsigned_integral T>
    BigInteger(T value) {
        mpz_init_set_ui(number, value);
    }
    /// Drops the fraction; throws for infinity and NaN.
    template <std::floating_point T>
    explicit BigInteger(T value) : BigInteger(Truncate(value)) {}

    BigInteger(const BigInteger& other) { mpz_init_set(number, other.number); }
    BigInteger(BigInteger&& other) noexcept : BigInteger() { mpz_swap(number, other.number); }
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger() { mpz_clear(number); }

    /// Decimal digits with an optional sign; surrounding white space is allowed. Throws for anything else.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, int exponent);
    static BigInteger Abs(const BigInteger& value);
    static BigInteger Min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static BigInteger Max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

    /// -1, 0 or 1.
    int Sign() const { return mpz_sgn(number); }
    bool IsZero() const { return Sign() == 0; }

    std::string ToString() const;
    /// These two give the nearest value that fits.
    int ToInt() const;
    int64_t ToInt64() const;
    /// Infinite beyond the type's range.
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// Usable far beyond the range of a double.
    double Log10() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        BigInteger product;
        mpz_mul(product.number, a.number, b.number);
        return product;
    }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.number, b.number) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.number, b.number) <=> 0;
    }

    /// The GMP value, for the few formulas that are hot enough to call it directly.
    mpz_ptr Raw() { return number; }
    mpz_srcptr Raw() const { return number; }

private:
    static BigInteger Truncate(double value);

    mpz_t number;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace asteron

template <>
struct fmt::formatter<asteron::BigInteger> : fmt::formatter<fmt::string_view> {
    fmt::format_context::iterator format(const asteron::BigInteger& value, fmt::format_context& context) const;
};
