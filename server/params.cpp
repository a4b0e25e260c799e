#include "server/params.h"

#include "base/log.h"
#include "base/strings.h"
#include "server/refusal.h"

namespace asteron::server {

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

void Params::RefuseParameter(std::string_view key) {
    Log::Warning("[server] bad parameter \"{}\"", key);
    Refuse(kBadRequest);
}

}  // namespace asteron::server
