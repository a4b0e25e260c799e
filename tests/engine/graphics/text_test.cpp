/*
 * Checks rich text from markup to caret: tags and emoji are read into letters, letters are wrapped
 * and shrunk into lines, and a text component reports sizes and caret positions. The layout cases
 * use letters of a fixed width, so their results can be worked out by hand, while the component
 * cases compare measured sizes with each other. The last test takes its text from layout files,
 * with ids looked up by a resolver.
 */
#include "engine/graphics/text.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"

namespace asteron {
namespace {

using testing::ElementsAre;

/// Lays out letters that are all 10 wide, at font size 10.
TextLayout LayOut(std::string_view text, Vector2 room, bool shrinks) {
    std::vector<Letter> letters;
    // Makes one letter per byte, so the text has to be ASCII; a line break takes no width.
    for (const char code : text) {
        letters.push_back({.code = static_cast<char32_t>(code), .style = {10}, .advance = code == '\n' ? 0.0f : 10});
    }
    return TextLayout::Of(letters, {.rect = {{}, room}, .shrinks = shrinks, .fontSize = 10});
}

std::string Lines(std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines) {
        // Letter indices serve as byte offsets because LayOut makes a letter of each byte.
        // Trimming drops the space left at a wrap.
        lines.push_back(Trim(text.substr(line.first, line.end - line.first)));
    }
    return Join(lines, "|");
}

TEST(RichText, TagsNestAndEndTheirStyle) {
    // 200% of the base 20 is 40, and the blue part keeps it; closing a tag brings back the style
    // around it, so 라 is red at 40 again.
    const auto letters =
        ReadLetters("가<color=#ff0000><size=200%>나<color=blue><b>다</b></color>라</size></color>마", {20}, true);
    ASSERT_EQ(letters.size(), 5u);
    std::vector<std::tuple<std::optional<Color>, float, bool>> styles;
    for (const Letter& letter : letters) {
        styles.emplace_back(letter.style.color, letter.style.size, letter.style.isBold);
    }
    using testing::FieldsAre;
    EXPECT_THAT(styles,
                ElementsAre(FieldsAre(std::nullopt, 20, false), FieldsAre(kRed, 40, false), FieldsAre(kBlue, 40, true),
                            FieldsAre(kRed, 40, false), FieldsAre(std::nullopt, 20, false)));
    EXPECT_FLOAT_EQ(letters[1].advance, 2 * letters[0].advance);
}

TEST(RichText, WhatIsNoTagIsShownAsItStands) {
    for (const std::string text : {"1 < 2 > 0", "<보스>", "<color=nothing>", "<size=big>", "<size=>", "<b", "<"}) {
        EXPECT_EQ(WithoutTags(text), text);
    }
    EXPECT_EQ(WithoutTags("<<b>굵게</b></b></color>"), "<굵게");
    EXPECT_EQ(WithoutTags("<i>" + EscapeRichText("<size=500>크게") + "</i>"), "<size=500>크게");
    EXPECT_EQ(ReadLetters("<b>", {20}, false).size(), 3u);
    // The whole syllable is one letter, and the two bytes of the cut-off one count separately.
    EXPECT_EQ(ReadLetters("가\xEA\xB0", {20}, true).size(), 3u);
}

TEST(RichText, JoinedEmojiAreOneLetterAndSymbolsOfTheTypefaceAreNone) {
    std::vector<std::string> emoji;
    for (const Letter& letter : ReadLetters("★🧙‍♂️1🇰🇷👍🏽⚔1️⃣", {20}, true)) {
        emoji.push_back(letter.emoji);
    }
    EXPECT_THAT(emoji, ElementsAre("", "🧙‍♂️", "", "🇰🇷", "👍🏽", "⚔", "1️⃣"));
}

TEST(TextLayout, WrapsAtSpacesAndShrinksRatherThanSpill) {
    // 80 units of text fit 40 at scale 0.5, and an unbroken 100 fits 80 at 0.8. Ten letters in 40
    // would need 0.4, and there the word is broken at full size instead. With a height of 0 the
    // word is broken too, and room of 0 by 0 leaves the line whole.
    const struct {
        std::string_view text;
        Vector2 room;
        bool shrinks;
        std::string_view lines;
        float scale;
    } cases[] = {
        {"aa bb cc", {50, 100}, true, "aa bb|cc", 1},        {"aa\n\nbb\n", {50, 100}, true, "aa||bb|", 1},
        {"aa bb cc", {0, 0}, true, "aa bb cc", 1},           {"aaaaa", {50, 10}, true, "aaaaa", 1},
        {"aa bb cc", {40, 10}, true, "aa bb cc", 0.5f},      {"aa bb cc", {40, 10}, false, "aa|bb|cc", 1},
        {"1234567890", {80, 100}, true, "1234567890", 0.8f}, {"1234567890", {40, 100}, true, "1234|5678|90", 1},
        {"1234567890", {80, 0}, true, "12345678|90", 1},
    };
    for (const auto& [text, room, shrinks, lines, scale] : cases) {
        const TextLayout layout = LayOut(text, room, shrinks);
        EXPECT_EQ(Lines(text, layout), lines) << text << " in " << room.x;
        EXPECT_NEAR(layout.scale, scale, 0.01f) << text << " in " << room.x;
    }
    // The first line is 50 wide in 60, which leaves 5 at either side; with the space counted it
    // would fill 60 and start at 0.
    EXPECT_EQ(LayOut("aa bb cc", {60, 100}, true).lines[0].start.x, 5) << "the space at a wrap is not centred too";
}

TEST(Text, PreferredSizeAndCaretsFollowTheText) {
    const Ref<Text> text = Node::Create("Label")->AddComponent<Text>();
    text->alignment = {0, 1};
    text->SetText("가나");
    const float twoLetters = text->PreferredWidth();
    const float oneLine = text->PreferredHeight();

    text->node->ClearLayoutDirty();
    text->SetText("가나 <color=red>다라</color>");
    EXPECT_TRUE(text->node->IsLayoutDirty());
    EXPECT_GT(text->PreferredWidth(), 2 * twoLetters);
    EXPECT_FLOAT_EQ(text->PreferredHeight(text->PreferredWidth()), oneLine);
    EXPECT_FLOAT_EQ(text->PreferredHeight(twoLetters), 2 * oneLine);

    text->SetText("가나 다라");
    text->node->SetSize({twoLetters, 2 * oneLine});
    // Offsets are bytes, and a Hangul syllable takes three: 3 lies between the first two letters,
    // and 7 is past the space, at the start of the second line. Positions are measured from the
    // node's centre, so that start is half a width to the left and its top is at 0.
    EXPECT_NEAR(text->CaretAt(3).min.x, 0, 0.01f);
    EXPECT_NEAR(text->CaretAt(7).min.x, -twoLetters / 2, 0.01f);
    EXPECT_NEAR(text->CaretAt(7).max.y, 0, 0.01f);
    for (const size_t offset : {0, 3, 6, 7, 10, 13}) {
        EXPECT_EQ(text->OffsetAt(text->CaretAt(offset).Center() + Vector2{3, 0}), offset);
    }
}

TEST(Text, LayoutsLookUpTextIdsAndReportUnknownOnes) {
    // An unknown id makes at() throw, which has to reach the caller of the layout as a
    // LayoutError.
    Text::SetIdResolver(
        [](const std::string& id) { return std::map<std::string, std::string>{{"ok", "확인"}}.at(id); });
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / "Known.xml", R"(<Text text="@ok" align="right" outline="#f00 3"/>)");
    Files::Write(Paths::Data() / "Unknown.xml", R"(<Text text="@nope"/>)");

    const Ref<Text> text = Prefab::Load("Known").Instantiate<Text>();
    EXPECT_EQ(text->GetText(), "확인");
    EXPECT_EQ(text->alignment, (Vector2{1, 0.5f}));
    EXPECT_TRUE(text->outline.isOn);
    EXPECT_THROW(Prefab::Load("Unknown").Instantiate(), LayoutError);
}

}  // namespace
}  // namespace asteron
