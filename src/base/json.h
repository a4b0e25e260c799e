#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"

namespace asteron {

/// A JSON value. Objects keep the order of their keys and integers have any length. Reading never throws: what is
/// missing is null, and null gives the fallback.
///
///     Json prms = Json::Object({{"stage_id", id}, {"wave", 3}});
///     int level = answer["player"]["level"].AsInt();
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    template <std::integral T>
    Json(T number) : Json(BigInteger(number)) {}
    Json(BigInteger number);
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    /// As text in the wire format.
    Json(DateTime moment);
    template <class T>
    Json(const std::optional<T>& maybe) : Json(maybe ? Json(*maybe) : Json()) {}
    /// Any other pointer would silently become a boolean.
    Json(const void*) = delete;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    template <std::ranges::range Range>
    static Json Array(Range&& items) {
        Json array = Array();
        for (const auto& item : items) {
            array.Add(item);
        }
        return array;
    }

    /// No bound on the length of a number.
    static constexpr size_t kAnyLength = static_cast<size_t>(-1);

    /// Throws with the place of the first error. A leading byte-order mark is skipped. A number written with more
    /// than `longestNumber` characters is an error, found before its digits are converted.
    static Json Parse(std::string_view text, size_t longestNumber = kAnyLength);
    static std::optional<Json> TryParse(std::string_view text, size_t longestNumber = kAnyLength);
    /// Without any white space.
    std::string Dump() const;
    /// Indented, for files that people read.
    std::string DumpPretty() const;

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// Texts, numbers and booleans convert into each other; a boolean reads "True" or "False", a container as its JSON.
    /// A real number read as an integer rounds half to even, and an integer that does not fit saturates.
    std::string AsString(std::string_view fallback = {}) const;
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    BigInteger AsBigInteger(const BigInteger& fallback = {}) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    DateTime AsDateTime(DateTime fallback = {}) const;

    /// The number of items or members; 0 for anything else.
    size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }
    /// Empty unless this is an array, or an object. The changeable forms turn null into one.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    std::vector<Json>& EditItems();
    std::vector<Member>& EditMembers();

    /// True also for a member whose value is null.
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// Adds the member when it is missing, so read through a const Json.
    Json& operator[](std::string_view key);
    /// Throws beyond the end.
    Json& operator[](size_t index) { return EditItems().at(index); }

    /// Replaces the member in its place, or appends it.
    Json& Set(std::string_view key, Json member);
    /// Appends an item.
    Json& Add(Json item);
    bool Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, BigInteger, double, std::string, std::vector<Json>, std::vector<Member>> value;
};

/// A template, so that types which merely convert to `Json` are not printed as one.
template <std::same_as<Json> T, class Traits>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out, const T& json) {
    return out << json.Dump();
}

}  // namespace asteron
