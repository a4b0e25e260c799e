#pragma once

#include <functional>
#include <string>

#include "base/json.h"

namespace asteron {

/// The server's answer to one request. A text that the answer lacks is empty.
class Response {
public:
    /// Takes one element of the answer's "responses".
    explicit Response(Json element);

    bool IsSucceed() const { return isSucceed; }
    bool IsFail() const { return !isSucceed; }

    /// What the answer carries under the name of its action; null when there is nothing.
    const Json& Payload() const { return json[action]; }
    /// Whether that is an object, the one form in which an answer of a feature holds anything to apply.
    bool HasObject() const { return Payload().IsObject(); }

    std::string ToString() const;

    /// The whole element.
    const Json json;
    /// The request's client key.
    const std::string id;
    const std::string action;
    const std::string status;
    const std::string errorCode;

private:
    bool isSucceed;
};

using ResponseDelegate = std::function<void(const Response&)>;

}  // namespace asteron
