/*
 * Wraps OpenSSL so that callers pass and receive strings. Two helpers adapt string pointers to the
 * library's unsigned ones, and both AES directions share one routine, as the plain digests share
 * another. Input that may come malformed from outside, such as cipher text, Base64 or a
 * certificate, gives no value; wrong key sizes and failures of the library itself throw.
 */
#include "base/crypto.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

namespace asteron::Crypto {
namespace {

constexpr size_t kAesKeySize = 32;
constexpr size_t kAesBlockSize = 16;

// An empty view may hold a null pointer, to which some OpenSSL calls give a meaning of its own,
// such as "keep the current key". They get a valid pointer instead.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Plain comparisons rather than the locale's classes: an answer holds a hundred thousand of them.
bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool isDone, const char* operation) {
    if (!isDone) {
        throw std::runtime_error(fmt::format("{} failed", operation));
    }
}

std::optional<std::string> RunAes(std::string_view key, std::string_view iv, std::string_view input, bool encrypts) {
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) {
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and an IV of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The extra block leaves room for the padding, which adds 1 to 16 bytes: 16 bytes of plain
    // text become 32.
    std::string output(input.size() + kAesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypts) ||
        !EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize)) {
        // An error left in the thread's queue would be blamed on its next TLS call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(bodySize + tailSize);
    return output;
}

std::string Digest(const EVP_MD* method, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(method), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, method, nullptr), "The digest");
    return digest;
}

}  // namespace

std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    // Encryption has no input length to reject, so a missing result means that OpenSSL failed, and
    // value() throws.
    return RunAes(key, iv, plain, true).value();
}

std::optional<std::string> AesDecrypt(std::string_view key, std::string_view iv, std::string_view encrypted) {
    return RunAes(key, iv, encrypted, false);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string tag(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(bytes), bytes.size(), Out(tag), nullptr), "HMAC");
    return tag;
}

bool SecureEquals(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both;
    // only the contents are compared in constant time.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because RAND_bytes can also report failure as -1, which would count as true.
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The secure random source");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes or part of them take 4 digits, and EVP_EncodeBlock adds a terminating zero: 4
    // bytes need 8 + 1. Its return value leaves out the zero, so the resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, IsAsciiSpace);
    // For a text that is empty or all '=', the search gives npos, and adding 1 wraps it to 0. An
    // '=' before the last digit stays in the checked part and is refused there.
    const size_t digits = compact.find_last_not_of('=') + 1;
    const size_t padding = compact.size() - digits;
    if (compact.size() % 4 != 0 || padding > 2 ||
        !std::ranges::all_of(std::string_view(compact).substr(0, digits), IsBase64Digit)) {
        return std::nullopt;
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(compact), Length(compact));
    // The decoder counts padding as zero bytes: "QQ==" fills 3 bytes, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::optional<std::string> CertificatePublicKey(std::string_view pem) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(In(pem), Length(pem)), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr), X509_free);
    if (!certificate) {
        ERR_clear_error();
        return std::nullopt;
    }
    // The key still belongs to the certificate, which must outlive its use here.
    const X509_PUBKEY* key = X509_get_X509_PUBKEY(certificate.get());
    // The first call only measures, and a negative error becomes an empty string that Require
    // refuses. The second call writes and moves the pointer it is given, hence the separate
    // variable.
    std::string der(std::max(i2d_X509_PUBKEY(key, nullptr), 0), '\0');
    unsigned char* end = Out(der);
    Require(!der.empty() && i2d_X509_PUBKEY(key, &end) > 0, "Reading the public key");
    return der;
}

}  // namespace asteron::Crypto
