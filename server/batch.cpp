/*
 * Turns a posted form into a batch: the fields are split and decoded, then the requests are
 * decrypted, parsed and checked as JSON.
 */
#include "server/batch.h"

#include "base/strings.h"
#include "core/protocol/batch_limits.h"
#include "core/protocol/transport_cipher.h"
#include "server/params.h"

namespace asteron::server {

std::map<std::string, std::string> FormFields(std::string_view form) {
    std::map<std::string, std::string> fields;
    for (const std::string& field : Split(form, '&')) {
        if (const auto equals = field.find('='); equals != field.npos) {
            // Decoding follows the splitting, so an encoded "&" or "=" stays in its value. Only
            // the first "=" separates: "a=b=c" gives "b=c". A repeated name keeps its last value.
            fields[UrlDecode(field.substr(0, equals))] = UrlDecode(field.substr(equals + 1));
        }
    }
    return fields;
}

std::optional<Batch> Batch::Decode(std::string_view form, const TransportCipher& cipher) {
    auto fields = FormFields(form);
    // A load-test bot numbers its batches "<bot>@<time>".
    const auto number = TryParseInt64(Split(fields["idx"], '@').back());
    auto bodies = Json::TryParse(cipher.DecryptData(fields["requests"]).value_or(""), kLongestNumber);
    // Nulls still count towards the limit here, as they are removed later.
    if (!number || !bodies || !bodies->IsArray() || bodies->Size() > kMaxRequestsPerCall) {
        return std::nullopt;
    }
    Batch batch{fields["pid"], fields["sid"], *number, std::move(bodies->EditItems())};
    std::erase_if(batch.requests, [](const Json& request) { return request.IsNull(); });
    // Must follow the removal of nulls, which are not objects and would refuse a retry. A batch
    // left empty passes.
    if (!std::ranges::all_of(batch.requests, &Json::IsObject)) {
        return std::nullopt;
    }
    return batch;
}

}  // namespace asteron::server
