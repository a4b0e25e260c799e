#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "core/schema/json_convert.h"

namespace asteron::server {

/// A view of the "prms" of a request, or of an object inside them. A parameter that is missing, null, of the wrong
/// type or out of range refuses the action. Numbers may arrive as text, and texts as numbers.
class Params {
public:
    /// `json` must outlive the view.
    explicit Params(const Json& json) : json(&json) {}

    bool Has(std::string_view key) const { return !(*json)[key].IsNull(); }

    std::string Text(std::string_view key) const { return Get<std::string>(key); }
    /// Both ends are included. Negative numbers pass only where `min` allows them.
    int Int(std::string_view key, int min = 0, int max = std::numeric_limits<int>::max()) const;
    /// A big integer that is not negative.
    BigInteger Amount(std::string_view key) const;
    /// Takes a boolean, 0 or 1.
    bool Flag(std::string_view key) const;
    Params Object(std::string_view key) const;
    std::vector<Params> Objects(std::string_view key) const;

    /// Anything that `FromJson` reads: `Get<float>`, `Get<std::vector<std::string>>`, a record, an enumeration. A
    /// count goes through `Int`, since reading it as an int would round a fraction that the player sent.
    template <class T>
    T Get(std::string_view key) const {
        static_assert(!std::is_integral_v<T> || std::is_same_v<T, bool>, "counts go through Int");
        const Json& value = Value(key);
        try {
            return FromJson<T>(value);
        } catch (const std::exception&) {
            RefuseParameter(key);
        }
    }

private:
    const Json& Value(std::string_view key) const;
    [[noreturn]] static void RefuseParameter(std::string_view key);

    const Json* json;
};

}  // namespace asteron::server
