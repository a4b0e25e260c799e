/*
 * Checks how the hero families named by a team buff are matched against teams, either a team
 * passed in or the teams stored in PlayerPresetData rows. The fixture's constructor stores the
 * owned heroes first, because team slots hold their row ids, such as "green", and a family can be
 * found only through those rows.
 */
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "heroes/destiny/destiny_rules.h"
#include "tests/support/ui_scene.h"

namespace asteron {
namespace {

/// Two RiZuru heroes of different grades, a DuderUzadu and a JaneSonata.
class Destinies : public UiScene {
protected:
    Destinies() {
        PutRow(PlayerCharacterData{.id = "main", .data_id = "100"});
        PutRow(PlayerCharacterData{.id = "second", .data_id = "103"});
        PutRow(PlayerCharacterData{.id = "green", .data_id = "202"});
        PutRow(PlayerCharacterData{.id = "red", .data_id = "300"});
    }
};

TEST_F(Destinies, ABuffHoldsWhenEveryFamilyItNamesIsInTheTeam) {
    // The cases pin the edges: empty slots are passed over, a family named twice needs only one
    // member, no named family holds for an empty team, names are case-sensitive, and an id without
    // a hero row counts for nothing.
    const struct {
        std::vector<std::string> families;
        std::vector<std::string> team;
        bool holds;
    } cases[] = {
        {{"RiZuru", "DuderUzadu"}, {"main", "", "green"}, true},
        {{"RiZuru", "DuderUzadu"}, {"second", "green"}, true},
        {{"RiZuru", "DuderUzadu"}, {"main", "second", "red"}, false},
        {{"RiZuru", "RiZuru"}, {"main", "", "", "", ""}, true},
        {{}, {"", "", "", "", ""}, true},
        {{"Rizuru"}, {"main", "second"}, false},
        {{"DuderUzadu"}, {"stranger", ""}, false},
    };
    for (const auto& [families, team, holds] : cases) {
        EXPECT_EQ(Destiny::IsIncludeCharInPreset(families, team), holds) << testing::PrintToString(team);
    }
}

TEST_F(Destinies, AFamilyIsInUseWhenAnyStoredTeamHoldsIt) {
    PutRow(PlayerPresetData{.id = "stage", .num = 0, .char_1 = "main"});
    // DuderUzadu stands only in the second slot of the second stored team, so the search must not
    // stop early. JaneSonata is owned but in no team.
    PutRow(PlayerPresetData{.id = "gold land", .num = 2, .char_1 = "main", .char_2 = "green"});
    EXPECT_TRUE(Destiny::IsContain("DuderUzadu"));
    EXPECT_FALSE(Destiny::IsContain("JaneSonata"));

    // The gap at mem02 must be skipped, not returned as an empty family name.
    const TeamBuffData pair{.mem01 = "RiZuru", .mem03 = "DuderUzadu"};
    EXPECT_EQ(Destiny::NeededFamilies(pair), (std::vector<std::string>{"RiZuru", "DuderUzadu"}));
}

}  // namespace
}  // namespace asteron
