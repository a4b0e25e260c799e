#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace asteron {
class TransportCipher;
}

namespace asteron::server {

/// The fields of a URL-encoded form; a field without "=" is left out.
std::map<std::string, std::string> FormFields(std::string_view form);

/// One form that the client has posted.
struct Batch {
    /// None for a form that lacks a field, does not decrypt, holds anything but requests, holds more of them than one
    /// call carries, or holds a number longer than any of play, which is found before it is converted.
    static std::optional<Batch> Decode(std::string_view form, const TransportCipher& cipher);

    std::string pid;
    std::string sessionId;
    std::int64_t number = 0;
    /// Without the nulls that stand for answered requests in a retry.
    std::vector<Json> requests;
};

}  // namespace asteron::server
