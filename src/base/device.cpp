#include "base/device.h"

#include "base/crypto.h"
#include "base/prefs.h"

namespace asteron::Device {
namespace {

constexpr std::string_view kIdKey = "DeviceUniqueId";
constexpr std::size_t kIdBytes = 16;

}  // namespace

std::string UniqueId() {
    if (!Prefs::HasKey(kIdKey)) {
        Prefs::SetString(kIdKey, Crypto::ToHex(Crypto::RandomBytes(kIdBytes)));
        Prefs::Save();
    }
    return Prefs::GetString(kIdKey);
}

}  // namespace asteron::Device
