#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "core/schema/json_convert.h"

namespace asteron::server {

/// The most characters of a number that a request may carry, and of a text that stands for a whole number. Play stays
/// below 10^50: the richest kill of the road pays about 10^30 gold, the toughest deal rank enemy has about 10^38
/// health, and a million times that kill's gold every second for a thousand years stays under 10^47. The rest is room.
inline constexpr std::size_t kLongestNumber = 100;

/// A view of the "prms" of a request, or of an object inside them. A parameter that is missing, null, of the wrong
/// type or out of range refuses the action, and so does a number longer than `kLongestNumber` or not finite. Numbers
/// may arrive as text, and texts as numbers.
///
/// What an action keeps, and above all what other players download, is bounded by what the game sends: a typed text by
/// the limit of its input field, a list by the slots or rows that it fills. `Text` with a limit and `Texts` check that.
class Params {
public:
    /// `json` must outlive the view.
    explicit Params(const Json& json) : json(&json) {}

    bool Has(std::string_view key) const { return !(*json)[key].IsNull(); }

    std::string Text(std::string_view key) const { return Get<std::string>(key); }
    /// A text of at most `longest` UTF-16 units, which is how the input fields count.
    std::string Text(std::string_view key, int longest) const;
    /// A list of at most `most` texts. What each may be is for the action to check.
    std::vector<std::string> Texts(std::string_view key, std::size_t most) const;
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
        if constexpr (!std::is_same_v<T, std::string> && !std::is_same_v<T, std::vector<std::string>>) {
            RequirePlayableNumbers(key, value);
        }
        try {
            return FromJson<T>(value);
        } catch (const std::exception&) {
            RefuseParameter(key);
        }
    }

private:
    const Json& Value(std::string_view key) const;
    /// Checks every number in `value`, and every text that stands for a whole number, before any is converted.
    static void RequirePlayableNumbers(std::string_view key, const Json& value);
    [[noreturn]] static void RefuseParameter(std::string_view key);

    const Json* json;
};

}  // namespace asteron::server
