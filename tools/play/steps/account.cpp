// Steps that read the account row as the client knows it, the count of a hero's chips by the chip's key, or
// `main_hero_attack` of the unit in the fight.
#include "core/schema/rows/account.h"

#include <compare>

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "battle/team/hero_team.h"
#include "battle/units/base_character_info.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr float kDefaultWaitSeconds = 60;
// A look can turn the whole account into JSON, so waiting looks every tenth frame, six times a
// second at 60 fps.
constexpr int kFramesBetweenLooks = 10;
constexpr std::string_view kChipPrefix = "chip_";

// The special names are tried before the account row, so they would hide a field of the same name.
// The result is text in each case, which the callers print, compare or store.
std::string Field(const std::string& name) {
    if (!PlayerInfo()) {
        throw Failure("nobody is logged in");
    }
    if (name == "main_hero_attack") {
        return ToString(HeroTeam::Current()->mainCharacterInfo->attack);
    }
    if (name.starts_with(kChipPrefix)) {
        const auto chips = FindRow<PlayerChipData>(name);
        // A key without a row reads as 0, so a script can compare before the first chip is earned.
        return std::to_string(chips ? chips->count : 0);
    }
    const Json account = ToJson(*PlayerInfo());
    if (!account.Contains(name)) {
        throw Failure(fmt::format("the account has no field {}", name));
    }
    const Json& value = account[name];
    return value.IsBool() ? value.Dump() : value.AsString();
}

/// As the game shows it: a stage with its wave ("60-1"), a whole number in the short form ("7조6320억").
std::string Shown(const std::string& name) {
    constexpr std::string_view kStage = "_stage";
    const std::string value = Field(name);
    if (name.ends_with(kStage)) {
        // "playing_stage" leads to "playing_wave", which is read as well; a stage without such a
        // partner in the row throws.
        const std::string wave = name.substr(0, name.size() - kStage.size()) + "_wave";
        return CommonUtil::StageAndWave(value, ParseInt(Field(wave)));
    }
    const auto number = BigInteger::TryParse(value);
    return number ? ExtensionContainer::ToShortString(*number) : value;
}

/// A text whose {FIELD} parts are filled in as the game shows them, as in "stage {playing_stage}".
std::string Filled(std::string_view text) {
    std::string filled;
    // Each round copies the text before a brace, adds the field's value and drops both from the
    // view. For "stage {playing_stage}" one round does it and nothing is left for the end. Values
    // that were filled in are not searched for braces.
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            throw Failure("a { is left open");
        }
        filled.append(text.substr(0, open)).append(Shown(std::string(text.substr(open + 1, close - open - 1))));
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

void Print(Player&, const Line& line) {
    // A quoted text on its own is a template; with a second word after it, it is read as a field
    // name like a bare one.
    if (line.At(0).isQuoted && line.arguments.size() == 1) {
        return fmt::print("{}\n", Filled(line.At(0).text));
    }
    const std::string& name = line.At(0).text;
    const bool isShown = line.arguments.size() > 1;
    if (isShown && line.At(1).text != "shown") {
        throw Failure("after the field, print takes only the word shown");
    }
    fmt::print("{} = {}\n", name, isShown ? Shown(name) : Field(name));
}

/// In the data folder, so that the next run can compare with it.
std::filesystem::path Memory(const std::string& name) {
    // A file for each field name, so remembering gold leaves a remembered dia as it was.
    return Paths::Data() / "play-memory" / name;
}

/// Whole numbers by size, anything else as text.
std::strong_ordering Compare(const std::string& a, const std::string& b) {
    const auto first = BigInteger::TryParse(a);
    const auto second = BigInteger::TryParse(b);
    // By size 9 is less than 10, but as text "9" comes after "10". One side that is no whole
    // number is enough to compare both as text.
    return first && second ? *first <=> *second : a <=> b;
}

/// A value, `remembered`, or `remembered+N` for a whole number N more than the remembered one.
std::string Expected(const Line& line) {
    constexpr std::string_view kRemembered = "remembered";
    const Word& value = line.At(2);
    // Quotes let a script compare with the word "remembered" itself.
    if (value.isQuoted || !value.text.starts_with(kRemembered)) {
        return value.text;
    }
    // The field on the left picks the file, so after gold this is the remembered gold. The name
    // stands in both the remember step and the comparison.
    const std::string remembered = Files::Read(Memory(line.At(0).text));
    const std::string_view rest = std::string_view(value.text).substr(kRemembered.size());
    if (rest.empty()) {
        return remembered;
    }
    const auto base = BigInteger::TryParse(remembered);
    // With 1200 remembered, "remembered+300" leaves "+300" here and the result is 1500. Any other
    // ending, such as "remembered-5", gives no number and is refused below.
    const auto more = rest.starts_with('+') ? BigInteger::TryParse(rest.substr(1)) : std::nullopt;
    if (!base || !more) {
        throw Failure(fmt::format("{} is no whole number more than remembered", value.text));
    }
    return (*base + *more).ToString();
}

bool Holds(const Line& line) {
    const std::strong_ordering order = Compare(Field(line.At(0).text), Expected(line));
    const std::pair<std::string_view, bool> outcomes[] = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                          {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    for (const auto& [sign, holds] : outcomes) {
        if (sign == line.At(1).text) {
            return holds;
        }
    }
    // Both values have been read by now, so an unknown field is reported before a wrong sign.
    throw Failure("a comparison is one of == != < <= > >=");
}

void ExpectField(Player&, const Line& line) {
    if (!Holds(line)) {
        const std::string& name = line.At(0).text;
        // No frame runs between the test and this message, so the values read again are those that
        // failed.
        throw Failure(fmt::format("{} is {}, not {} {}", name, Field(name), line.At(1).text, Expected(line)));
    }
}

void WaitField(Player& player, const Line& line) {
    int frame = 0;
    // The first look is at once, since 0 % 10 is 0, and the next ones come after 10 and 20 frames.
    player.RunUntil([&] { return frame++ % kFramesBetweenLooks == 0 && Holds(line); },
                    line.NumberOr(3, kDefaultWaitSeconds));
    // The answer of RunUntil is not needed: testing once more accepts a value that came to hold
    // after the last look, and otherwise throws with both values in the message.
    ExpectField(player, line);
}

// A quoted text is parsed as one argument, so it passes the count in the place of FIELD.
const Step kPrint("print FIELD [shown]",
                  "prints a field of the account row, such as gold, or the chips of a key such as chip_b; shown prints "
                  "it as the game shows it, and so does a quoted text for each {FIELD} in it",
                  Print);

const Step kRemember("remember FIELD", "keeps its value, also for the next run",
                     [](Player&, const Line& line) { Files::Write(Memory(line.At(0).text), Field(line.At(0).text)); });

const Step kExpectField("expect-field FIELD OP VALUE",
                        "compares it by == != < <= > or >= with a value, `remembered` or `remembered+N`", ExpectField);
const Step kWaitField("wait-field FIELD OP VALUE [SECONDS]", "runs until that holds, for at most 60 seconds",
                      WaitField);

}  // namespace
}  // namespace asteron::play
