#include "server/params.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/strings.h"
#include "server/refusal.h"

namespace asteron::server {
namespace {

/// A text of digits, signs and the white space that a number may stand in when it is read. Judged by its characters
/// alone, since converting a huge one is the cost to avoid.
bool IsWholeNumberText(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f+-0123456789") == text.npos &&
           text.find_first_of("0123456789") != text.npos;
}

/// Whether each number in `value`, and each text that stands for one, is finite and no longer than play makes it.
bool IsPlayable(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Integer:
            return value.AsString().size() <= kLongestNumber;
        case Json::Kind::Real:
            return std::isfinite(value.AsDouble());
        case Json::Kind::String: {
            const std::string text = value.AsString();
            return text.size() <= kLongestNumber || !IsWholeNumberText(text);
        }
        case Json::Kind::Array:
            return std::ranges::all_of(value.Items(), IsPlayable);
        case Json::Kind::Object:
            return std::ranges::all_of(value.Members(), IsPlayable, &Json::Member::second);
        default:
            return true;
    }
}

}  // namespace

int Params::Int(std::string_view key, int min, int max) const {
    const auto number = Get<BigInteger>(key);
    if (number < min || number > max) {
        RefuseParameter(key);
    }
    return number.ToInt();
}

std::string Params::Text(std::string_view key, int longest) const {
    std::string text = Text(key);
    if (Utf16Length(text) > longest) {
        RefuseParameter(key);
    }
    return text;
}

std::vector<std::string> Params::Texts(std::string_view key, std::size_t most) const {
    if (const Json& list = Value(key); !list.IsArray() || list.Size() > most) {
        RefuseParameter(key);
    }
    return Get<std::vector<std::string>>(key);
}

BigInteger Params::Amount(std::string_view key) const {
    auto amount = Get<BigInteger>(key);
    if (amount < 0) {
        RefuseParameter(key);
    }
    return amount;
}

bool Params::Flag(std::string_view key) const {
    return Value(key).IsNumber() ? Int(key, 0, 1) == 1 : Get<bool>(key);
}

Params Params::Object(std::string_view key) const {
    if (!Value(key).IsObject()) {
        RefuseParameter(key);
    }
    return Params(Value(key));
}

std::vector<Params> Params::Objects(std::string_view key) const {
    const Json& list = Value(key);
    if (!list.IsArray() || !std::ranges::all_of(list.Items(), &Json::IsObject)) {
        RefuseParameter(key);
    }
    return {list.Items().begin(), list.Items().end()};
}

const Json& Params::Value(std::string_view key) const {
    if (!Has(key)) {
        RefuseParameter(key);
    }
    return (*json)[key];
}

void Params::RequirePlayableNumbers(std::string_view key, const Json& value) {
    if (!IsPlayable(value)) {
        RefuseParameter(key);
    }
}

void Params::RefuseParameter(std::string_view key) {
    throw Refusal(kBadRequest, fmt::format("bad parameter \"{}\"", key));
}

}  // namespace asteron::server
