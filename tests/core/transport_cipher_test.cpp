/*
 * Holds the transport cipher to stored vectors in both directions and checks that text it cannot
 * decrypt yields no value instead of an exception.
 */
#include "core/protocol/transport_cipher.h"

#include <gtest/gtest.h>

#include "tests/support/vectors.h"

namespace asteron {
namespace {

TEST(TransportCipher, MatchesTheReferenceVectors) {
    for (const auto& row : ReadVectors("transport_cipher.tsv")) {
        const TransportCipher cipher(row[0], row[1]);
        EXPECT_EQ(cipher.EncryptData(row[2]), row[3]);
        EXPECT_EQ(cipher.DecryptData(row[3]), row[2]);
    }
}

TEST(TransportCipher, RefusesWhatDoesNotDecrypt) {
    // Requests and responses use different ciphers, so even well-formed request text must not open
    // as a response.
    const std::string otherDirection = TransportCipher::ForRequests().EncryptData("[]");
    for (const std::string& text : std::vector<std::string>{"", "<html>", "====", "AAAA", "A=AA", otherDirection}) {
        EXPECT_EQ(TransportCipher::ForResponses().DecryptData(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace asteron
