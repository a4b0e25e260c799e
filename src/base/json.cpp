/*
 * Holds a JSON value in one variant and converts, looks up and edits it. Number readers funnel
 * into `AsDouble`, except that integers and integer texts take an exact path in `AsBigInteger`.
 * Const lookups answer a miss with a shared null or empty vector, so chained reads need no checks.
 * Changes go through `EditItems` and `EditMembers`, which turn null into a container and throw for
 * other kinds.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "base/strings.h"

namespace asteron {
namespace {

// One shared null for lookups that miss, so that they can return a reference which outlives the
// call.
const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(std::in_place_type<bool>, flag) {}
Json::Json(BigInteger number) : value(std::move(number)) {}
// By way of its shortest text, so that 0.1f is written 0.1.
Json::Json(float number) : Json(TryParseDouble(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : value(std::in_place_type<double>, number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(DateTime moment) : value(moment.ToString()) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is a finished copy before `value` changes, so assigning a value one of its own members,
// as in `json = json["a"]`, works.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

// Goes through `Set`, so a repeated key keeps its first place and takes the last value: a=1, b=2,
// a=3 gives a=3, b=2. Without members the result is an empty object, not null.
Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.EditMembers().reserve(members.size());
    for (const auto& [key, member] : members) {
        object.Set(key, member);
    }
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.EditItems().assign(items);
    return array;
}

std::string Json::AsString(std::string_view fallback) const {
    switch (GetKind()) {
        case Kind::Null:
            return std::string(fallback);
        case Kind::Bool:
            return std::get<bool>(value) ? "True" : "False";
        case Kind::Real:
            return fmt::format("{}", std::get<double>(value));
        case Kind::String:
            return std::get<std::string>(value);
        // Integers and containers end here. The writer calls `AsString` back only for strings, so
        // the two cannot loop.
        default:
            return Dump();
    }
}

// Text other than the two words is read as a number, so "2" is true and "yes" gives the fallback,
// which travels through `AsDouble` as 1 or 0.
bool Json::AsBool(bool fallback) const {
    if (const auto* text = std::get_if<std::string>(&value)) {
        const std::string word = ToLower(Trim(*text));
        if (word == "true" || word == "false") {
            return word == "true";
        }
    }
    return AsDouble(fallback ? 1 : 0) != 0;
}

int Json::AsInt(int fallback) const {
    return AsBigInteger(fallback).ToInt();
}

BigInteger Json::AsBigInteger(const BigInteger& fallback) const {
    if (const auto* number = std::get_if<BigInteger>(&value)) {
        return *number;
    }
    // Integer text is parsed before the way through `double` is tried, which would round
    // 9007199254740993 to 9007199254740992.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (auto number = BigInteger::TryParse(*text)) {
            return std::move(*number);
        }
    }
    // NAN marks "no number", so null, containers and unreadable text give the fallback, as do
    // infinite reals.
    const double real = AsDouble(NAN);
    return std::isfinite(real) ? BigInteger(std::nearbyint(real)) : fallback;
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    switch (GetKind()) {
        case Kind::Bool:
            return std::get<bool>(value) ? 1 : 0;
        case Kind::Integer:
            return std::get<BigInteger>(value).ToDouble();
        case Kind::Real:
            return std::get<double>(value);
        case Kind::String:
            return TryParseDouble(std::get<std::string>(value)).value_or(fallback);
        default:
            return fallback;
    }
}

DateTime Json::AsDateTime(DateTime fallback) const {
    return DateTime::TryParse(AsString()).value_or(fallback);
}

size_t Json::Size() const {
    return Items().size() + Members().size();
}

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> none;
    return IsArray() ? std::get<std::vector<Json>>(value) : none;
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> none;
    return IsObject() ? std::get<std::vector<Member>>(value) : none;
}

std::vector<Json>& Json::EditItems() {
    if (IsNull()) {
        value.emplace<std::vector<Json>>();
    } else if (!IsArray()) {
        throw std::logic_error("this JSON value is not an array");
    }
    return std::get<std::vector<Json>>(value);
}

// Nested writes rely on null becoming an object: `json["a"]["b"] = 1` on a null value creates both
// levels.
std::vector<Json::Member>& Json::EditMembers() {
    if (IsNull()) {
        value.emplace<std::vector<Member>>();
    } else if (!IsObject()) {
        throw std::logic_error("this JSON value is not an object");
    }
    return std::get<std::vector<Member>>(value);
}

// The pointer leads into the member vector, so adding or removing members can invalidate it.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Member::first);
    return found == Members().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : Null();
}

const Json& Json::operator[](size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

Json& Json::operator[](std::string_view key) {
    auto& members = EditMembers();
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? members.emplace_back(std::string(key), Json()).second : found->second;
}

// `member` is taken by value, so it stays intact when appending moves the existing members.
Json& Json::Set(std::string_view key, Json member) {
    (*this)[key] = std::move(member);
    return *this;
}

Json& Json::Add(Json item) {
    EditItems().push_back(std::move(item));
    return *this;
}

bool Json::Remove(std::string_view key) {
    // The kind is checked first because `EditMembers` would turn null into an object and throw for
    // other kinds.
    return IsObject() && std::erase_if(EditMembers(), [key](const Member& member) { return member.first == key; }) > 0;
}

// Kinds must match and order counts: integer 1 differs from real 1.0, and objects with the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const {
    return value == other.value;
}

}  // namespace asteron
