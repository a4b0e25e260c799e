// A text is either refused or written back as JSON, and every reading of a value gives some answer.
#include "base/json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using asteron::Json;
    const std::optional<Json> json = Json::TryParse({reinterpret_cast<const char*>(data), size});
    if (!json) {
        return 0;
    }
    json->AsInt();
    json->AsBigInteger();
    json->AsFloat();
    json->AsBool();
    json->AsDateTime();
    if (!Json::TryParse(json->Dump())) {
        std::abort();
    }
    return 0;
}
