/*
 * Checks how numbers, times and enums are written as text, and how text is measured, cut, replaced
 * and parsed back. The number formats are compared both with a file of reference vectors and with
 * cases written out here.
 */
#include "base/format.h"

#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "tests/support/vectors.h"

namespace asteron {
namespace {

// Fire is 0 and Water is 1; the parsing of enums below relies on these numbers.
BOOST_DEFINE_ENUM_CLASS(Element, Fire, Water)

TEST(Format, FloatsMatchTheReferenceVectors) {
    // The order is that of the file's columns: the input is in column 0, and the result for
    // formats[i] in column i + 1.
    const std::vector<std::string> formats = {"", "N0", "N2", "F1", "F2", "0.#"};
    for (const auto& row : ReadVectors("number_formats.tsv")) {
        for (size_t i = 0; i < formats.size(); ++i) {
            EXPECT_EQ(ToString(ParseFloat(row[0]), formats[i]), row[i + 1]) << row[0] << " as " << formats[i];
        }
    }
}

TEST(Format, WritesEachKindOfValue) {
    const DateTime moment(2024, 3, 5, 7, 8, 9);
    // Some edges among these: -0.04 rounds to zero and loses its sign; a float turns to an
    // exponent at 0.00001 but not at 0.0001; doubled braces give literal ones; a width of 3 aligns
    // to the right and -3 to the left; an argument that the format does not use is ignored.
    const std::pair<std::string, std::string> cases[] = {
        {ToString(-1234567, "N0"), "-1,234,567"},
        {ToString(BigInteger::Pow(10, 21) + 1, "N0"), "1,000,000,000,000,000,000,001"},
        {ToString(0, "N0"), "0"},
        {ToString(7, "D2"), "07"},
        {ToString(123, "D2"), "123"},
        {ToString(7, "D3"), "007"},
        {ToString(-7, "00"), "-07"},
        {ToString(1234.5, "#,##0.00"), "1,234.50"},
        {ToString(-0.04f, "F1"), "0.0"},
        {ToString(0.05f, "F1"), "0.1"},
        {ToString(0.006f, "F1"), "0.0"},
        {ToString(0.0001f), "0.0001"},
        {ToString(0.00001f), "1E-05"},
        {ToString(12345678.0f), "1.234568E+07"},
        {Format("{1}/{0:N0} {{{2}}} {3}", 1000, "체력", true, Element::Water), "체력/1,000 {True} Water"},
        {Format("[{0,3}][{0,-3}]", 7, "spare"), "[  7][7  ]"},
        {Format("{0:HH:mm}~{0:yyyy. M. d HH}시까지", moment), "07:08~2024. 3. 5 07시까지"},
        {ToString(TimeSpan::FromHours(37.5), "d일 hh\\:mm"), "1일 13:30"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // An index without an argument and a brace that is never closed throw different exceptions.
    EXPECT_THROW(Format("{1}", 0), std::out_of_range);
    EXPECT_THROW(Format("{0", 0), std::invalid_argument);
}

TEST(Strings, LimitsCountUtf16UnitsWithoutCuttingACharacter) {
    // The emoji takes two units and the others one each. A limit of 3 would split its pair, so the
    // text ends after two units instead.
    EXPECT_EQ(Utf16Length("가a😀"), 4);
    EXPECT_EQ(LimitUtf16("가a😀b", 3), "가a");
    EXPECT_EQ(LimitUtf16("가a😀b", 4), "가a😀");
    // The first two bytes of a three-byte character become a single replacement character.
    EXPECT_EQ(ToCodePoints("a\xEA\xB0"), U"a\uFFFD");
    EXPECT_EQ(ToCodePoints(EscapeRichText("<b>")), U"\uE000b>");
}

TEST(Strings, ReplaceTakesEveryOccurrenceFromTheLeftOnce) {
    // The search goes on after what was replaced and never looks into the replacement: aaa with aa
    // to b leaves ba, and X to X comes to an end. An empty search text changes nothing.
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* replaced;
    } cases[] = {
        {"Raru_2", "Raru", "Ivan", "Ivan_2"},
        {"aXbXc", "X", "", "abc"},
        {"XaX", "X", "YY", "YYaYY"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "-", "abc"},
        {"", "a", "b", ""},
        {"XX", "X", "X", "XX"},
    };
    for (const auto& [text, from, to, replaced] : cases) {
        EXPECT_EQ(Replace(text, from, to), replaced) << text << " " << from;
    }
}

TEST(Strings, ParsingRefusesWhatIsNotWhollyAValue) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    // The last is one more than the largest int, and is refused rather than clamped.
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) {
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(TryParseFloat("nan"), std::nullopt);
    // An enum is read from its number as well as its name, but the name has to match in case.
    EXPECT_EQ(ParseEnum<Element>("1"), Element::Water);
    EXPECT_EQ(TryParseEnum<Element>("water"), std::nullopt);
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(UrlEncode("a+/= 가"), "a%2B%2F%3D%20%EA%B0%80");
    // A plus sign is a space, and an escape that is broken or cut short stays as it was written.
    EXPECT_EQ(UrlDecode("a+%2B%zz%4"), "a +%zz%4");
}

// A command line names values; a number or an unknown name is refused with the option and what it takes.
TEST(Strings, AnOptionTakesOnlyTheNamesOfItsValues) {
    EXPECT_EQ(ParseOption<Element>("--element", "WATER"), Element::Water);
    for (const char* text : {"earth", "1", ""}) {
        try {
            // Must throw; the line after it is reached only if the text was accepted.
            ParseOption<Element>("--element", text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), fmt::format("--element takes fire or water, not \"{}\"", text));
        }
    }
}

}  // namespace
}  // namespace asteron
