/*
 * Checks that content which the code refers to by name really exists. The first test scans the
 * .cpp and .h files under src/ with one regular expression for each form of call, and looks up
 * each name that it captures. The second walks the rows of the tables and checks the texts that
 * are put together from their cells. Both fill ClientStore() before the first lookup. Failures are
 * expectations rather than assertions, so one run lists the missing names together with their
 * places.
 */
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "core/rules/display_texts.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/stats.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/guild.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "core/tables/table_files.h"
#include "core/tables/table_loader.h"
#include "engine/sprite.h"

namespace asteron {
namespace {

/// A whole name written in the code: a literal that ends the argument, not the start of a longer name.
constexpr const char* kWholeName = R"re(\s*"([\w/]+)"\s*[,)])re";

/// The call, then the whole name as its first argument.
std::regex WholeNameIn(const char* call) {
    // The call is itself a piece of a regular expression, so a caller escapes its parenthesis and
    // groups with (?:...): the name has to stay group 1, which the checks read.
    // ToText("shop_title") matches and captures shop_title; ToText("shop_" + id) does not, because
    // after the closing quote only a comma or a parenthesis may follow.
    return std::regex(std::string(call) + kWholeName);
}

// One way in which the code names content: the word for it in a failure, the pattern that finds it
// and the lookup that decides.
struct NameForm {
    const char* what;
    std::regex pattern;
    // Takes the whole match instead of one string, since a form may need more than one group to
    // build the name.
    std::function<bool(const std::smatch&)> exists;
};

/// Calls each form's check for every match in src/, and names the place of each that fails.
void ExpectEveryNameExists(const std::vector<NameForm>& forms) {
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Project() / "src")) {
        const std::string extension = file.path().extension().string();
        // The iterator also yields directories, which drop out here along with the other kinds of
        // file.
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        const std::string place = std::filesystem::relative(file.path(), Paths::Project()).string();
        int number = 0;
        // Matching line by line gives the number for the message; it also means that a call is
        // seen only when its name stands on the same line.
        for (const std::string& line : Split(Files::Read(file.path()), '\n')) {
            ++number;
            // Without a quote no form can match. The second test skips a line that is wholly a
            // comment: in two spaces and then //, both searches give 2, while Show("a"); // b
            // gives 0 and 11 and is scanned.
            if (line.find('"') == std::string::npos || line.find_first_not_of(' ') == line.find("//")) {
                continue;
            }
            for (const NameForm& form : forms) {
                // A line may hold several calls; the default-constructed end marks where the
                // matches run out.
                for (std::sregex_iterator match(line.begin(), line.end(), form.pattern), end; match != end; ++match) {
                    ++found;
                    EXPECT_TRUE(form.exists(*match))
                        << place << ":" << number << ": no " << form.what << " " << match->str(0);
                }
            }
        }
    }
    // If a function were renamed, its pattern would match nothing and the loop would pass without
    // checking. The floor counts the matches of all the forms together.
    EXPECT_GT(found, 200) << "the forms no longer find what the code names";
}

TEST(NamedContent, EveryTextSettingAndSpriteThatTheCodeNamesExists) {
    LoadContentTables(ClientStore());
    // The settings travel in the answers at login instead of the bundles.
    ASSERT_THAT(LoadTable(ClientStore(), RowTypeOf<GlobalSettingData>(), GatherTable("GlobalSetting")),
                testing::IsEmpty());
    // A failed load ends the test here; otherwise each setting that the code names would be
    // reported as missing.
    ASSERT_THAT(LoadTable(ClientStore(), RowTypeOf<GuildSettingData>(), GatherTable("GuildSetting")),
                testing::IsEmpty());
    const auto text = [](const std::smatch& match) { return bool(FindRow<TextData>(match.str(1))); };
    const auto setting = [](const std::smatch& match) { return bool(FindRow<GlobalSettingData>(match.str(1))); };
    const auto guildSetting = [](const std::smatch& match) { return bool(FindRow<GuildSettingData>(match.str(1))); };
    const auto sprite = [](const std::smatch& match) { return bool(Sprite::TryFind(match.str(1))); };
    // Joins the atlas and the sprite: GetSprite(AtlasType::Shop, "gem") is looked up as Shop/gem.
    const auto atlasSprite = [](const std::smatch& match) {
        return bool(Sprite::TryFind(match.str(1) + "/" + match.str(2)));
    };
    // The \b keeps a longer function name that merely ends in one of these from matching.
    // GetSprite needs a pattern of its own because its name is the second argument and the atlas
    // is an enum value.
    ExpectEveryNameExists({
        {"text", WholeNameIn(R"re(\b(?:ToText|ShowText|UnitText|TextOrEmpty)\()re"), text},
        {"setting", WholeNameIn(R"re(\bGetGlobalSetting(?:Int|Float)\()re"), setting},
        {"guild setting", WholeNameIn(R"re(\bGetGuildSetting(?:Int|Float)\()re"), guildSetting},
        {"sprite", WholeNameIn(R"re(\bSprite::(?:Try)?Find\()re"), sprite},
        {"sprite", std::regex(R"re(\bGetSprite\(\s*(?:E::)?AtlasType::(\w+),\s*"(\w+)"\s*\))re"), atlasSprite},
    });
}

/// Texts that the screens put together from a table's cells: a stat's name from a stat column, and the like. Each
/// goes through the function that the screens call, so a cell that names no text shows here as its raw id.
TEST(NamedContent, EveryTextThatATableComposesExists) {
    LoadContentTables(ClientStore());
    // The functions under test return the words to show, not an id, so their result is compared
    // with the words of the text rows. A raw id that comes back is in no row's kr and fails.
    std::set<std::string> shownTexts;
    for (const auto& text : AllRows<TextData>()) {
        shownTexts.insert(text->kr);
    }
    const auto expectShown = [&](const std::string& shown, const std::string& where) {
        EXPECT_TRUE(shownTexts.contains(shown)) << where << " shows the raw id " << shown;
    };
    // For a cell that is a text id, or a part of one, the row can be looked up directly.
    const auto expectText = [](const std::string& id, const std::string& where) {
        EXPECT_TRUE(FindRow<TextData>(id)) << where << " names no text " << id;
    };
    for (const auto& hero : AllRows<CharacterData>()) {
        expectShown(CommonUtil::GetTextAttribute(hero->attribute), "hero " + hero->id);
    }
    for (const auto& relic : AllRows<RelicData>()) {
        expectShown(CommonUtil::GetTextStatus(relic->status), "relic " + relic->id);
        expectShown(CommonUtil::GetTextRelicType(relic->attribute), "relic " + relic->id);
        // The cell is only the middle of the id: an attribute of fire asks for
        // desc_relic_fire_char.
        expectText("desc_relic_" + relic->attribute + "_char", "relic " + relic->id);
    }
    for (const auto& equip : AllRows<EquipData>()) {
        expectShown(CommonUtil::GetTextStatus(equip->status), "equipment " + equip->id);
    }
    for (const auto& card : AllRows<CharacterCardData>()) {
        // The stats are JSON inside a cell. The loop binds to a member of the temporary that the
        // parse returns, which keeps that whole object alive until the loop ends; a call that
        // returned a reference in its place might not.
        for (const auto& stat : FromJsonText<S::StatGroupStruct>(card->stat_json).stat_group) {
            expectShown(CommonUtil::GetTextStatus(EnumName(stat.stat_type)), "card " + card->id);
        }
    }
    for (const auto& equip : AllRows<CharacterEquipData>()) {
        const auto abilities = FromJsonText<S::CharacterEquipAbilityGroupStruct>(equip->stat_json);
        for (const auto& ability : abilities.character_equip_ability_group) {
            expectText(ability.text_id, "hero equipment " + equip->sequence);
        }
    }
    for (const auto& level : AllRows<CharacterEquipLevelData>()) {
        expectText(level->stat_text_1, "hero equipment level " + level->id);
    }
    for (const auto& pet : AllRows<PetData>()) {
        expectShown(pet->OwnEffectName(), "pet " + pet->id);
        expectShown(pet->ParticipateEffectName(), "pet " + pet->id);
    }
    // The reward lists name a costume by its id, not by its row.
    for (const auto& costume : AllRows<Costume>()) {
        // The ids of these texts are in lower case, so a costume HERO_01 needs
        // costume_name_hero_01.
        expectText("costume_name_" + ToLower(costume->id), "costume " + costume->id);
    }
    for (const auto& option : AllRows<CostumeGrowthProbData>()) {
        expectText(option->stat_text, "costume option " + option->id);
    }
    for (const auto& bonus : AllRows<CostumeBadgeBonusData>()) {
        expectText(bonus->stat_text, "badge bonus " + bonus->id);
    }
}

}  // namespace
}  // namespace asteron
