/*
 * Checks that Base64 survives a round trip, allows white space and refuses malformed text.
 */
#include "base/crypto.h"

#include <gmock/gmock.h>

namespace asteron {
namespace {

TEST(Base64, ReadsWhatItWritesAndRefusesWhatIsNotBase64) {
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    const std::string bytes("\x00\xff\x10 가\n", 7);
    EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
    EXPECT_EQ(Crypto::FromBase64(" aGk=\r\n\t"), "hi");
    EXPECT_EQ(Crypto::FromBase64("aA+/"), std::string("\x68\x0f\xbf", 3));
    EXPECT_EQ(Crypto::FromBase64(""), "");
    for (const char* bad : {"aGk", "aGk==", "a===", "aG-=", "aG_=", "aG\xEA=", "a=Gk", "aGk\v\x01"}) {
        EXPECT_EQ(Crypto::FromBase64(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace asteron
