/*
 * Fetches the device's id and hashes text with unsigned arithmetic, which wraps on overflow.
 */
#include "net/platform_service/zum_util.h"

#include <bit>
#include <cstdint>

#include <utf8.h>

#include "base/device.h"

namespace asteron::Zum::ZumUtil {
namespace {

constexpr std::uint32_t kFirstMultiplier = 0xEDB88320;

}  // namespace

std::string GetDeviceUniqueId() {
    return Device::UniqueId();
}

int GetHash(std::string_view org) {
    std::uint32_t multiplier = kFirstMultiplier;
    std::uint32_t hash = 0;
    // Broken UTF-8 is replaced first, since the conversion would throw. "A" gives 65 and an empty
    // text 0.
    for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(org))) {
        multiplier = std::rotl(multiplier, 1);
        hash = hash * multiplier + unit;
    }
    return static_cast<int>(hash);
}

}  // namespace asteron::Zum::ZumUtil
