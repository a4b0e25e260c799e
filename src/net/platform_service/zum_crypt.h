#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The envelope of the platform service: Base64 of the zero-padded Rijndael-256 ciphertext, the IV, and an HMAC-SHA256
/// tag of the ciphertext alone. The SHA-256 of the service key is the key of both. Any thread may call these.
namespace asteron::Zum::ZumCrypt {

constexpr std::size_t kIvSize = 32;

/// With a fresh random IV.
std::string AESEncrypt256(std::string_view input, std::string_view key, std::size_t ivSize = kIvSize);
/// With this IV.
std::string Seal(std::string_view input, std::string_view key, std::string_view iv);

/// None for an envelope that is malformed or wrongly tagged. The padding stays: up to 31 NUL characters may follow.
std::optional<std::string> AESDecrypt256(std::string_view input, std::string_view key, std::size_t ivSize = kIvSize);

std::string GetSha256Hash(std::string_view pw);
std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge);
/// Takes the same time wherever the tags differ.
bool CheckHmac(std::string_view hmac, std::string_view checkHmac);
void SetRandIV(std::span<char> iv);

}  // namespace asteron::Zum::ZumCrypt
