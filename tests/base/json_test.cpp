/*
 * Checks that Json writes back what it read without loss, that its readers convert leniently while
 * its parser is strict, and that long numbers and large objects are handled. BigInteger, which
 * holds the numbers too long for a built-in type, is checked at the end.
 */
#include "base/json.h"

#include <chrono>
#include <climits>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace asteron {
namespace {

TEST(Json, KeepsKeyOrderEveryDigitAndNull) {
    // Far more digits than a built-in number holds, so they survive only if the number is never
    // passed through one.
    const std::string digits(400, '9');
    const std::string text = R"({"z":)" + digits + R"(,"a":[-)" + digits +
                             R"(,18446744073709551615,-5,1.5,2.0,null,"",true],"글":"\"\\\n\u0001😀","m":{}})";
    // A byte order mark in front and a line break behind are accepted, and neither comes back in
    // the dump.
    const Json json = Json::Parse("\xEF\xBB\xBF" + text + "\n");
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.DumpPretty()), json);
    EXPECT_EQ(json["z"].AsBigInteger(), BigInteger::Pow(10, 400) - 1);
    EXPECT_EQ(Json::Object({{"rate", 0.1f}, {"ids", Json::Array(std::vector{1, 2})}}).Dump(),
              R"({"rate":0.1,"ids":[1,2]})");
}

TEST(Json, ReadsLeniently) {
    const Json json = Json::Parse(R"({"text":"12","big":"99999999999999999999","real":2.5,"flag":"TRUE","on":true})");
    EXPECT_EQ(json["text"].AsInt(), 12);
    // A number too large for an int is clamped, whereas a text that is no number gives the
    // fallback, as the flag does below.
    EXPECT_EQ(json["big"].AsInt(), INT_MAX);
    EXPECT_EQ(json["real"].AsInt(), 2);
    EXPECT_TRUE(json["flag"].AsBool());
    EXPECT_EQ(json["flag"].AsInt(7), 7);
    EXPECT_EQ(json["on"].AsString(), "True");
    // A missing member can be indexed further, so only the last reader needs a fallback.
    EXPECT_EQ(json["missing"]["deeper"][0].AsString("none"), "none");
}

TEST(Json, RefusesBrokenText) {
    // The thousands of open brackets have to end in a refusal, not in an exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[1,]", "{} x", "\"\xFF\"", std::string(9999, '[')}) {
        EXPECT_EQ(Json::TryParse(text), std::nullopt) << text.substr(0, 10);
    }
}

TEST(Json, NumbersMayBeBoundedInLength) {
    constexpr size_t kLongest = 5;
    const std::string text = R"({"n":[12345,-1234,1.5],"123456":"123456"})";
    // The sign and the point count towards the length: -1234 just fits, while -12345 and 1.2345
    // have six characters. Keys and strings made of digits are not bounded.
    EXPECT_EQ(Json::Parse(text, kLongest).Dump(), text);
    for (const std::string& number :
         std::vector<std::string>{"123456", "-12345", "1.2345", std::string(20, '9'), std::string(10'000'000, '9')}) {
        EXPECT_EQ(Json::TryParse("[" + number + "]", kLongest), std::nullopt) << number.substr(0, 30);
    }
}

// The game server reads the forms of any program on the machine while every player waits.
TEST(Json, ReadsAnObjectOfManyMembersAtOnceAndARepeatedKeyKeepsItsPlaceAndTheLaterValue) {
    constexpr size_t kMembers = 150000;
    std::string text = "{";
    for (size_t index = 0; index < kMembers; ++index) {
        text += fmt::format(R"("k{}":{},)", index, index);
    }
    // Repeats two keys, so the number of members stays at kMembers.
    text += R"("k0":"last","k100":"later"})";
    const auto start = std::chrono::steady_clock::now();
    const Json json = Json::Parse(text);
    // Comparing each new key with all those before it would take about 11 billion comparisons for
    // 150,000 members, so repeats have to be found in a faster way.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(json.Members().size(), kMembers);
    EXPECT_EQ(json.Members().front(), Json::Member("k0", "last"));
    EXPECT_EQ(json.Members()[100], Json::Member("k100", "later"));
    EXPECT_EQ(json.Members().back(), Json::Member(fmt::format("k{}", kMembers - 1), kMembers - 1));
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(BigInteger, TruncatesTowardZeroAndRefusesBadInput) {
    // The quotient and the remainder fit together: -3 times 2, plus -1, is -7.
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    EXPECT_EQ(BigInteger(-2.9), -2);
    EXPECT_EQ((-BigInteger::Pow(10, 30)).ToInt(), INT_MIN);
    // This power is beyond the range of a double, so its logarithm cannot be had by converting it
    // first.
    EXPECT_NEAR(BigInteger::Pow(10, 400).Log10(), 400, 1e-9);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    for (const char* text : {"", "-", "1 2", "1.0", "0x1"}) {
        EXPECT_EQ(BigInteger::TryParse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace asteron
