/*
 * Turns a batch of requests into a form body, and the body of an answer back into responses. An
 * answer that fails in decryption, parsing or shape gives an empty list, just like one that holds
 * no responses, so a caller cannot tell these cases apart by the result.
 */
#include "net/batch_codec.h"

#include <algorithm>

#include "base/log.h"
#include "core/protocol/transport_cipher.h"
#include "engine/web/web_request.h"

namespace asteron {

std::string EncodeBatch(const BatchEnvelope& batch) {
    WebForm form = {{"requests", TransportCipher::ForRequests().EncryptData(batch.bodies.Dump())},
                    {"pid", batch.playerId},
                    {"idx", batch.batchNumber}};
    // Without a session key the field is left out, not sent empty.
    if (!batch.sessionKey.empty()) {
        form.emplace_back("sid", batch.sessionKey);
    }
    return EncodeForm(form);
}

std::vector<Response> ResponseDecode(std::string_view body) {
    const std::optional<std::string> text = TransportCipher::ForResponses().DecryptData(body);
    if (!text) {
        return {};
    }
    std::optional<Json> answer = Json::TryParse(*text);
    if (!answer) {
        // Only the size: the text may hold a session id.
        Log::Error("ResponseGroupStruct Parsing Exception!({} bytes)", text->size());
        return {};
    }
    const Json& elements = std::as_const(*answer)["responses"];
    // A single element that is not an object discards the whole answer.
    if (!elements.IsArray() || !std::ranges::all_of(elements.Items(), &Json::IsObject)) {
        return {};
    }
    std::vector<Response> responses;
    responses.reserve(elements.Size());
    // Fetched again for editing, so that the elements can be moved out.
    for (Json& element : (*answer)["responses"].EditItems()) {
        responses.emplace_back(std::move(element));
    }
    return responses;
}

}  // namespace asteron
