#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "core/schema/json_convert.h"

/// Small helpers of the platform service. They keep no state, and the JSON ones never throw.
namespace asteron::Zum::ZumUtil {

std::string GetDeviceUniqueId();

/// The service's 32-bit hash, taken over UTF-16 units.
int GetHash(std::string_view org);

/// Reads a record from JSON text; a failure is logged and gives an empty one.
template <class T>
T JsonObjToJsonStr(std::string_view jsonData) {
    try {
        return FromJsonText<T>(jsonData);
    } catch (const std::exception& error) {
        Log::Warning("jsonToDataStr json parser fail : {}", error.what());
        return {};
    }
}

/// Writes a record as compact JSON text, and null as the empty text; a failure is logged and gives none.
template <class T>
std::optional<std::string> JsonStrToJsonObj(const T* objJson) {
    try {
        return objJson == nullptr ? std::string() : ToJson(*objJson).Dump();
    } catch (const std::exception& error) {
        Log::Warning("jsonStrToJsonObj json writer fail : {}", error.what());
        return std::nullopt;
    }
}

}  // namespace asteron::Zum::ZumUtil
