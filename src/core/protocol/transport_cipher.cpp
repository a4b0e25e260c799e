/*
 * Turns text into encrypted Base64 and back, with one key and initialisation vector for each
 * direction, both read from the settings. Whatever one side encrypts can be read only with the
 * same pair.
 */
#include "core/protocol/transport_cipher.h"

#include "base/config.h"
#include "base/crypto.h"

namespace asteron {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TransportCipher::TransportCipher(std::string key, std::string iv) : key(std::move(key)), iv(std::move(iv)) {}

TransportCipher TransportCipher::ForRequests() {
    return {Config::Get("request_key"), Config::Get("request_iv")};
}

TransportCipher TransportCipher::ForResponses() {
    return {Config::Get("response_key"), Config::Get("response_iv")};
}

std::string TransportCipher::EncryptData(std::string_view text) const {
    return Crypto::ToBase64(Crypto::AesEncrypt(key, iv, std::string(kByteOrderMark).append(text)));
}

std::optional<std::string> TransportCipher::DecryptData(std::string_view base64) const {
    const auto encrypted = Crypto::FromBase64(base64);
    // Bad Base64 and a failed decryption both end as none, so the caller has one failure to
    // handle.
    auto text = encrypted ? Crypto::AesDecrypt(key, iv, *encrypted) : std::nullopt;
    // A text of the mark alone becomes an empty string, which is still a result and differs from
    // none.
    if (text && text->starts_with(kByteOrderMark)) {
        text->erase(0, kByteOrderMark.size());
    }
    return text;
}

}  // namespace asteron
