#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace asteron {

/// The cipher of one direction between client and game server: AES-256-CBC over a byte-order mark and the text.
class TransportCipher {
public:
    TransportCipher(std::string key, std::string iv);

    /// The two ciphers of the settings.
    static TransportCipher ForRequests();
    static TransportCipher ForResponses();

    /// Gives Base64.
    std::string EncryptData(std::string_view text) const;
    /// None for anything but Base64 that decrypts. The byte-order mark is optional.
    std::optional<std::string> DecryptData(std::string_view base64) const;

private:
    std::string key;
    std::string iv;
};

}  // namespace asteron
