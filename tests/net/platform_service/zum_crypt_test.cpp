/*
 * Checks the platform envelope against stored vectors and altered input, and two small helpers for
 * hashing and JSON. Seal gets all its input from the vector, so its result can be compared
 * exactly; AESEncrypt256 gives a different text on each call, so its envelopes are checked by
 * opening them.
 */
#include "net/platform_service/zum_crypt.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "core/schema/records/pvp.h"
#include "net/platform_service/zum_util.h"
#include "tests/support/log_capture.h"
#include "tests/support/vectors.h"

namespace asteron::Zum {
namespace {

// Takes two digits per byte, so "0aff" gives the bytes 10 and 255. With an odd length the last
// digit becomes a byte of its own, and stoi throws on a pair that does not start with a hex digit.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t index = 0; index < hex.size(); index += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(index, 2), nullptr, 16));
    }
    return bytes;
}

TEST(ZumCrypt, MatchesTheReferenceEnvelopesBothWays) {
    for (const auto& row : ReadVectors("platform_envelope.tsv")) {
        const std::string& text = row[2];
        EXPECT_EQ(ZumCrypt::Seal(text, row[0], FromHex(row[1])), row[3]);
        // Opening leaves the zero padding in place: a text of 5 bytes comes back with 27 zeros.
        // The outer remainder keeps a full block of 32 from gaining another 32.
        EXPECT_EQ(ZumCrypt::AESDecrypt256(row[3], row[0]), text + std::string((32 - text.size() % 32) % 32, '\0'));
    }
}

TEST(ZumCrypt, RejectsMalformedAndForgedEnvelopes) {
    const std::string text(32, 'x');
    const std::string envelope = ZumCrypt::AESEncrypt256(text, "key");
    EXPECT_NE(envelope, ZumCrypt::AESEncrypt256(text, "key"));
    const std::string bytes = *Crypto::FromBase64(envelope);
    const auto flipped = [&](std::size_t index) {
        std::string changed = bytes;
        changed[index] ^= 1;
        return Crypto::ToBase64(changed);
    };

    const LogCapture log;
    for (const std::string& bad : {std::string(), std::string("not base64!"), Crypto::ToBase64(bytes.substr(33)),
                                   Crypto::ToBase64(bytes.substr(1)), flipped(0), flipped(95)}) {
        EXPECT_EQ(ZumCrypt::AESDecrypt256(bad, "key"), std::nullopt) << bad;
    }
    EXPECT_EQ(ZumCrypt::AESDecrypt256(envelope, "other"), std::nullopt);
    // Both flipped bytes and the wrong key get as far as the tag check. The malformed texts are
    // turned away before it and log no such line.
    EXPECT_EQ(log.Count("hmac error - indata : "), 3);

    // The service's tag leaves the IV out.
    EXPECT_EQ(ZumCrypt::AESDecrypt256(flipped(32), "key"), "y" + text.substr(1));
}

TEST(ZumUtil, HashesUtf16Units) {
    EXPECT_EQ(ZumUtil::GetHash(""), 0);
    EXPECT_EQ(ZumUtil::GetHash("abc"), -151933050);
    // This letter is a single UTF-16 unit, so the hash is that unit itself. Its three UTF-8 bytes
    // would not give this value.
    EXPECT_EQ(ZumUtil::GetHash("가"), 0xAC00);
}

TEST(ZumUtil, BadJsonGivesAnEmptyRecord) {
    EXPECT_EQ(ZumUtil::JsonObjToJsonStr<S::PvPHistoryStruct>(R"({"win": 3})").win, 3);
    // The win value is valid here too, but one field of the wrong type empties the whole record.
    EXPECT_EQ(ZumUtil::JsonObjToJsonStr<S::PvPHistoryStruct>(R"({"win": 3, "lose": "x"})").win, 0);
}

}  // namespace
}  // namespace asteron::Zum
