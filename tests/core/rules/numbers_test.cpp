/*
 * Pins the number helpers that other rules build on: scaled multiplication and division of big
 * integers, growth per step, short number texts, and a few list, random and parsing helpers.
 * Expected values come from a vector file or are worked out in place. The stored language and the
 * random source outlive a single test, so the test that sets a language clears it again.
 */
#include <gmock/gmock.h>

#include "base/prefs.h"
#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/rules/short_text.h"
#include "core/rules/small_helpers.h"
#include "tests/support/vectors.h"

namespace asteron {
namespace {

using namespace CommonUtil;
using namespace ExtensionContainer;

TEST(FixedPoint, MatchesTheReferenceVectors) {
    const auto vectors = ReadVectors("fixed_point.tsv");
    // The cells hold the value, the factor, the product and the quotient, in that order.
    for (const auto& cells : vectors) {
        const BigInteger value = BigInteger::Parse(cells.at(0));
        const float factor = ParseFloat(cells.at(1));
        SCOPED_TRACE(cells.at(0) + " and " + cells.at(1));
        EXPECT_EQ(Multiply(value, factor).ToString(), cells.at(2));
        EXPECT_EQ(Divide(value, factor).ToString(), cells.at(3));
    }
}

TEST(FixedPoint, RoundsTheFactorAndThenOnlyPositiveProducts) {
    // The factor is first rounded to four decimals, then the product to a whole number: 234.5 goes
    // up to 235, but −234.99 is cut to −234. The factor 0.00015 becomes 0.0002, so 10000 gives 2.
    EXPECT_EQ(Multiply(23449, 0.01f), 234);
    EXPECT_EQ(Multiply(23450, 0.01f), 235);
    EXPECT_EQ(Multiply(-23499, 0.01f), -234);
    EXPECT_EQ(Multiply(1000000, 0.00005f), 0);
    EXPECT_EQ(Multiply(10000, 0.00015f), 2);
    EXPECT_EQ(Multiply(3, 0x1p70f), BigInteger::Pow(2, 70) * 3);
    EXPECT_ANY_THROW(Multiply(3, NAN));
    // At four decimals this divisor is zero.
    EXPECT_ANY_THROW(Divide(3, 0.00001f));
}

TEST(Growth, CountsStepsInPercentOrInUnits) {
    // Steps run from the last argument to the third: five steps of 10 % on 2 give 3, five of 10
    // units give 52. Big values are rounded, 1501.5 to 1502, and a level ten below the start takes
    // 50 away.
    EXPECT_FLOAT_EQ(GetGrowthValue(2, 10, 6, 1), 3);
    EXPECT_FLOAT_EQ(GetGrowthValuePer(2, 10, 6, 1), 52);
    EXPECT_EQ(GetBigGrowthValue(1001, 5, 11, 1), 1502);
    EXPECT_EQ(GetBigGrowthValuePer(1000, 5, 1, 11), 950);
}

TEST(ShortText, KeepsTwoGroupsOrTwoDecimalsOfAnyNumber) {
    const auto power = [](int exponent) { return BigInteger::Pow(10, exponent); };
    const std::tuple<BigInteger, const char*, const char*> cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {9999, "9999", "9.99a"},
        {10000, "1만", "10.00a"},
        {10000500, "1000만500", "10.00b"},
        {100010000, "1억1만", "100.01b"},
        {2345678901234, "2조3456억", "2.34d"},
        {-23456, "-2만3456", "-23.45a"},
        {power(72) - 1, "9999무량대수9999불가사의", "999.99w"},
        {power(78), "1.00e78", "1.00z"},
        {power(81), "1.00e81", "1.00aa"},
        {power(236), "1.00e236", "100.00bz"},
        {power(235) * 123, "1.23e237", "1.23e237"},
    };
    // Decimals are cut, not rounded, so 9.999 shows as 9.99a. A letter covers three digits, with z
    // at 10^78, aa at 10^81 and bz at 10^234; at 10^237 the exponent takes over.
    for (const auto& [value, korean, letters] : cases) {
        EXPECT_EQ(ToShortStringByKor(value), korean);
        EXPECT_EQ(ToShortStringByEng(value), letters);
    }
}

TEST(ShortText, FollowsTheStoredLanguage) {
    Prefs::SetString("Language", "ENG");
    // The language is picked up when Initialize runs, so a changed key needs another call.
    Initialize();
    EXPECT_EQ(ToShortString(23456), "23.45a");
    Prefs::DeleteKey("Language");
    Initialize();
    EXPECT_EQ(ToShortString(23456), "2만3456");
}

TEST(SmallHelpers, ShakingMovesEveryItem) {
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 100; ++round) {
        std::vector<int> list{0, 1, 2};
        ShakeList(list);
        seen.insert(list);
    }
    // No item may keep its place, which leaves just two orders of three items.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{1, 2, 0}, {2, 0, 1}}));
}

TEST(SmallHelpers, AnImpossibleChanceDrawsNoNumber) {
    Random::Seed(7);
    EXPECT_FALSE(CheckRandom100(0));
    // A fresh source with the same seed gives the same number, so the check above drew none.
    EXPECT_EQ(Random::Source().Next(), RandomSource(7).Next());
    EXPECT_TRUE(CheckRandom100(100));
}

TEST(SmallHelpers, ReverseWalkMayRemoveItsElement) {
    std::vector<std::string> list{"a", "b", "c"};
    std::string visited;
    ForEachReverse(list, [&](const std::string& element) {
        // Going backwards, an erase shifts just the elements already visited. The text is read
        // after the erase, so the walk must hand over something that outlives the slot.
        std::erase(list, element);
        visited += element;
    });
    EXPECT_EQ(visited, "cba");
}

TEST(SmallHelpers, ConvertAndCompare) {
    EXPECT_EQ(ToInt(2.5f), 2);
    EXPECT_EQ(ToInt(3.5f), 4);
    EXPECT_TRUE(IsEquals(0, 0));
    // The tolerance grows with the values: a gap of 0.0005 passes at 1000 and fails at 1.
    EXPECT_TRUE(IsEquals(1000, 1000.0005f));
    EXPECT_FALSE(IsEquals(1, 1.0005f));
    EXPECT_TRUE(CommonUtil::Contains("RiZuru_1", "zuRU"));
    EXPECT_EQ(ParseStringToColor32("(255, 128,0)"), Color::Bytes(255, 128, 0));
    EXPECT_EQ(ParseStringToVector2("1.5,-2"), (Vector2{1.5f, -2}));
    EXPECT_ANY_THROW(ParseStringToColor32("(256,0,0)"));
    EXPECT_ANY_THROW(ParseStringToVector2("(1)"));
}

}  // namespace
}  // namespace asteron
