#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Rijndael with a 256-bit block and a 256-bit key in CBC mode. AES is its 128-bit variant, and OpenSSL has only that.
namespace asteron::Zum::Rijndael256 {

/// In bytes; the key and the IV have this size too.
constexpr std::size_t kBlockSize = 32;

/// Both take whole blocks and throw for any other size. Padding is the caller's business.
std::string EncryptCbc(std::string_view key, std::string_view iv, std::string_view plain);
std::string DecryptCbc(std::string_view key, std::string_view iv, std::string_view encrypted);

}  // namespace asteron::Zum::Rijndael256
