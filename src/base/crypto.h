#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and encodings. Bytes travel in strings.
namespace asteron::Crypto {

/// AES-256-CBC with PKCS #7 padding. Throws unless the key has 32 bytes and the IV 16.
std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
/// None when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view key, std::string_view iv, std::string_view encrypted);

/// Raw digests; `ToHex` makes them text.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Takes the same time wherever the two differ; for tags and tokens.
bool SecureEquals(std::string_view a, std::string_view b);
std::string RandomBytes(size_t count);

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is skipped; any other stray character gives none.
std::optional<std::string> FromBase64(std::string_view text);

/// The DER public key of a PEM certificate; none when the text is not one.
std::optional<std::string> CertificatePublicKey(std::string_view pem);

}  // namespace asteron::Crypto
