/*
 * Checks how a team is fielded, described to other players and used to sort heroes. The fixture
 * supplies a running battle and the account, SetPreset stores teams, and each test compares the
 * battle team, the profile Json or the ordering helpers with those rows. Which preset is selected
 * matters as much as what the presets contain.
 */
#include "battle/team/team_profile.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "heroes/team/team_requests.h"
#include "net/net_connection.h"
#include "tests/battle/fight_fixture.h"
#include "ui/hero_toggles/hero_order.h"

namespace asteron {
namespace {

using Teams = FightTest;

TEST_F(Teams, ARefusedSwitchPutsTheBattleTeamBack) {
    SetPreset(4, {"100", "300", "400"});
    StartStage({"100", "200"});
    team->StartRoutine(CoSetTeamPreset(4));
    // The battle takes the new team while the request is still unanswered, so there is something
    // to undo.
    FieldTeam(4);
    ASSERT_EQ(team->characterInfoList.size(), 3u);

    // Stands in for the server's refusal. The waiting routine must then field preset 0 again,
    // whose last member is "200".
    NetConnection::OnError("ERROR_INVALID_API");
    EXPECT_EQ(team->presetNum, 0);
    EXPECT_EQ(team->characterInfoList.back()->playerCharacterId, "200");
}

TEST_F(Teams, TheProfileListsWhatIsWornAndSkipsWhatIsMissing) {
    StartStage({"100", "200"});
    PutRow(PlayerCostumeData{.id = "worn", .costume_id = "DuderUzadu_2"});
    // Only the second hero wears a costume. The first gets a null in the profile, which keeps the
    // costumes lined up with the hero ids.
    GetRow<PlayerCharacterData>("200")->costume_id = "worn";
    const auto pieces = AllRows<EquipData>();
    account->in_ear = PutRow(PlayerEquipData{.id = "ear", .equip_id = pieces[0]->id, .level = 7})->id;
    // Filled after the ear slot but listed before it in the profile, so the order comes from the
    // slots and not from the rows. Slots without a piece are skipped.
    account->glove = PutRow(PlayerEquipData{.id = "hand", .equip_id = pieces[1]->id, .level = 3})->id;
    const auto exclusive = FindRowIf<CharacterEquipData>(
        [](const auto& row) { return row.controller_name == "DuderUzadu_" && row.grade == 2; });
    PutRow(PlayerCharEquipData{.id = "own", .data_id = exclusive->key, .grade = 2});

    const Json profile = GetPlayerSimpleInfo();
    EXPECT_EQ(profile["char_data_ids"].Dump(), R"(["100","200"])");
    EXPECT_EQ(profile["char_costume_ids"].Dump(), R"([null,"DuderUzadu_2"])");
    EXPECT_EQ(profile["equip_ids"], Json::Array({pieces[1]->id, pieces[0]->id}));
    EXPECT_EQ(profile["equip_levels"].Dump(), "[3,7]");
    // An exclusive piece is listed by its table sequence, not by the key that the owned row
    // stores.
    EXPECT_EQ(profile["char_equip_ids"], Json::Array({exclusive->sequence}));
    EXPECT_EQ(GetPlayerSimpleInfo(AllRows<PlayerCharacterData>()), profile);
    // With no heroes the field is still an empty array, not null.
    EXPECT_EQ(GetPlayerSimpleInfo({})["char_levels"].Dump(), "[]");
}

TEST_F(Teams, AFamilyIsOwnedAtAnyGradeAndOnlyTheSelectedPresetIsTheTeam) {
    using namespace Upgrade::Utility;
    PutRow(PlayerCharacterData{.id = "owned", .data_id = "203"});
    // Owning 203 opens the ids that share all but its last digit, such as 200 and 209. Without
    // their last digits 2000 leaves 200 and 210 leaves 21, which are other families.
    for (const auto& [id, isOwned] : std::vector<std::pair<std::string, bool>>{
             {"200", true}, {"209", true}, {"2000", false}, {"210", false}, {"300", false}}) {
        EXPECT_EQ(IsUnLock(MakeRow(CharacterData{.id = id})), isOwned) << id;
    }

    // Hero 301 is owned from here on, so the case above that expects 300 to be locked has to run
    // first.
    SetPreset(3, {"100", "301"});
    const auto pearl = GetRow<CharacterData>("300");
    EXPECT_FALSE(IsCharTeamSettingOrder(pearl)) << "no preset is numbered as the selected one";
    account->preset_num = 3;
    EXPECT_TRUE(IsCharTeamSettingOrder(pearl)) << "a member of the same family at another grade";
    EXPECT_FALSE(IsCharTeamSettingOrder(GetRow<PlayerCharacterData>("owned")));
    EXPECT_TRUE(IsCharTeamSettingOrder(GetRow<PlayerCharacterData>("301")));
}

TEST_F(Teams, OwnedHeroesAreOrderedByTheirOwnRules) {
    using namespace Upgrade::Utility;
    SetPreset(0, {"100", "", "300"});
    const auto benched = PutRow(PlayerCharacterData{.id = "benched", .data_id = "1000"});
    const auto member = GetRow<PlayerCharacterData>("300");
    // A result of 1 puts the benched hero after the team member, although by id 1000 comes before
    // 300 here, as it does in text order.
    EXPECT_EQ(CompareByTeamSettingOrder(benched, member), 1);
    EXPECT_EQ(CompareByCharacterTID(benched, member), -1);
    // The empty slot is not counted, so the third slot has order 1. Unlike IsCharTeamSettingOrder,
    // this needs the exact grade: 301 is not in the team.
    EXPECT_EQ(GetCharTeamSettingOrder(GetRow<CharacterData>("300")), 1);
    EXPECT_EQ(GetCharTeamSettingOrder(GetRow<CharacterData>("301")), kNotInTeam);
}

}  // namespace
}  // namespace asteron
