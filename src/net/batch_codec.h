#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "net/response.h"

namespace asteron {

/// One batch of request bodies, and who sends it.
struct BatchEnvelope {
    Json bodies;
    std::string playerId;
    /// The same on every retry, so that the server recognises a repeat.
    std::string batchNumber;
    /// Empty before login.
    std::string sessionKey;
};

/// The encrypted form that carries a batch.
std::string EncodeBatch(const BatchEnvelope& batch);

/// The answers in an HTTP body, in order; none at all when any of it cannot be read.
std::vector<Response> ResponseDecode(std::string_view body);

}  // namespace asteron
