/*
 * Seals text into an envelope and opens it again. `Seal` pads, encrypts and then tags the
 * ciphertext; `AESDecrypt256` checks the sizes and the tag before it decrypts anything. Both hash
 * the key themselves, so callers pass the service key as it is.
 */
#include "net/platform_service/zum_crypt.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/log.h"
#include "base/strings.h"
#include "net/platform_service/rijndael.h"

namespace asteron::Zum::ZumCrypt {
namespace {

using Rijndael256::kBlockSize;

constexpr std::size_t kHmacSize = 32;

}  // namespace

// `ivSize` has to be 32 here, since the cipher throws for an IV of another length.
std::string AESEncrypt256(std::string_view input, std::string_view key, std::size_t ivSize) {
    std::string iv(ivSize, '\0');
    SetRandIV(iv);
    return Seal(input, key, iv);
}

std::string Seal(std::string_view input, std::string_view key, std::string_view iv) {
    std::string padded(input);
    // Rounds up to whole blocks and fills with NUL: 33 bytes become 64, while 32 and 0 stay as
    // they are.
    padded.resize((input.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    const std::string encrypted = Rijndael256::EncryptCbc(GetSha256Hash(key), iv, padded);
    return Crypto::ToBase64(encrypted + std::string(iv) + GenerateNewHMAC(key, encrypted));
}

std::optional<std::string> AESDecrypt256(std::string_view input, std::string_view key, std::size_t ivSize) {
    const std::optional<std::string> bytes = Crypto::FromBase64(input);
    // Keeps the subtraction below from wrapping around. With the default IV size, 64 bytes are the
    // least, and they hold an empty ciphertext.
    if (!bytes || bytes->size() < ivSize + kHmacSize) {
        return std::nullopt;
    }
    const std::string_view envelope = *bytes;
    const std::string_view encrypted = envelope.substr(0, envelope.size() - ivSize - kHmacSize);
    // `DecryptCbc` would throw for a partial block.
    if (encrypted.size() % kBlockSize != 0) {
        return std::nullopt;
    }
    if (!CheckHmac(GenerateNewHMAC(key, encrypted), envelope.substr(encrypted.size() + ivSize))) {
        Log::Info("hmac error - indata : {}", FromCodePoints(ToCodePoints(envelope)));
        return std::nullopt;
    }
    return Rijndael256::DecryptCbc(GetSha256Hash(key), envelope.substr(encrypted.size(), ivSize), encrypted);
}

std::string GetSha256Hash(std::string_view pw) {
    return Crypto::Sha256(pw);
}

std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge) {
    return Crypto::HmacSha256(GetSha256Hash(pw), challenge);
}

bool CheckHmac(std::string_view hmac, std::string_view checkHmac) {
    return Crypto::SecureEquals(hmac, checkHmac);
}

void SetRandIV(std::span<char> iv) {
    std::ranges::copy(Crypto::RandomBytes(iv.size()), iv.begin());
}

}  // namespace asteron::Zum::ZumCrypt
