/*
 * Reads the common fields out of one answer's JSON and renders the answer as text for display.
 */
#include "net/response.h"

#include "base/format.h"
#include "base/strings.h"

namespace asteron {

// `json` must stay declared first, since the other members are initialised from it. "True" counts
// as success, a missing result as failure.
Response::Response(Json element)
    : json(std::move(element)),
      id(json["client_key"].AsString()),
      action(json["api"].AsString()),
      status(json["result"].AsString()),
      errorCode(json["error_code"].AsString()),
      isSucceed(EqualsIgnoreCase(status, "true")) {}

std::string Response::ToString() const {
    return Format("[Response: Action={0}, IsSucceed={1}, json={2}]", action, isSucceed, json.Dump());
}

}  // namespace asteron
