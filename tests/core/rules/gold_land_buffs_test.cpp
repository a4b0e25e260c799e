/*
 * Tests how a team of heroes is matched against the three conditions of a gold group and how a
 * percentage scales the gold. The fixture fills the client store with hero rows; its Match helper
 * turns three condition strings and a list of hero ids into a GroupMatch, whose cells say whether
 * a condition was met, by whom and what to show. The group tests at the end work on keys and
 * numbers alone and need no rows.
 */
#include "core/rules/gold_land_buffs.h"

#include <gmock/gmock.h>

#include "core/schema/records/progress.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

using Kind = GoldLand::ConditionCell::Kind;

class GoldLandBuffs : public testing::Test {
protected:
    // 101 goes in before 100 although both are looks of RiZuru, so a lookup that took the first
    // row inserted would return the wrong one.
    GoldLandBuffs() {
        for (const auto& [id, look, attribute] : {std::tuple{"101", "RiZuru_2", "water"},
                                                  {"100", "RiZuru_1", "water"},
                                                  {"400", "VoRaziVod_1", "water"},
                                                  {"300", "JaneSonata_1", "fire"},
                                                  {"700", "Maxim_1", "fire"},
                                                  {"200", "DuderUzadu_1", "nature"},
                                                  {"1400", "Prism_1", "all"}}) {
            PutRow(CharacterData{.id = id, .attribute = attribute, .anim_controller_name = look});
        }
    }
    // The client store outlives a single test, so rows left in it would reach the next one.
    ~GoldLandBuffs() override { ClientStore().Clear(); }

    static std::vector<Row<CharacterData>> Team(std::initializer_list<const char*> ids) {
        std::vector<Row<CharacterData>> team;
        for (const char* id : ids) {
            team.push_back(GetRow<CharacterData>(id));
        }
        return team;
    }

    // The store is passed besides the team because a cell may show a hero who is not in the team.
    static GoldLand::GroupMatch Match(const char* first, const char* second, const char* third,
                                      std::initializer_list<const char*> team) {
        const S::PlayerGoldLandStruct group{
            .Key = "test_1", .condition_0 = first, .condition_1 = second, .condition_2 = third};
        return GoldLand::Match(group, Team(team), ClientStore());
    }
};

TEST_F(GoldLandBuffs, EachConditionNeedsAHeroOfItsOwnUnlessAHeroFollowsTheAttributeItMet) {
    // Conditions are taken from left to right, and a hero who meets one is used up, except that a
    // hero named after an attribute may be the very one who met it. So fire then JaneSonata is met
    // by 300 alone, while JaneSonata then fire leaves fire without a hero. The attribute "all" is
    // no wildcard: it takes a hero whose own attribute is "all", here 1400.
    const struct {
        const char* conditions[3];
        std::initializer_list<const char*> team;
        bool isMet;
        std::array<bool, 3> metCells;
    } cases[] = {
        {{"", "", ""}, {}, true, {}},  // no condition: any team, an empty one too
        {{"", "", ""}, {"300"}, true, {}},
        {{"fire", "fire", ""}, {"300", "100", "400"}, false, {true, false, false}},
        {{"fire", "fire", ""}, {"300", "100", "700"}, true, {true, true, false}},
        {{"fire", "JaneSonata", ""}, {"100", "300", "400"}, true, {true, true, false}},
        {{"JaneSonata", "fire", ""}, {"100", "300", "400"}, false, {true, false, false}},
        {{"Nobody", "", ""}, {"100", "300", "400"}, false, {false, false, false}},
        {{"all", "", ""}, {"100", "300", "200"}, false, {false, false, false}},
        {{"all", "", ""}, {"100", "1400"}, true, {true, false, false}},
        {{"water", "fire", "nature"}, {}, false, {false, false, false}},
        {{"water", "fire", "nature"}, {"200", "300", "400"}, true, {true, true, true}},
        {{"RiZuru", "", "water"}, {"101", "400"}, true, {true, false, true}},
    };
    for (const auto& [conditions, team, isMet, metCells] : cases) {
        const GoldLand::GroupMatch match = Match(conditions[0], conditions[1], conditions[2], team);
        const std::string name = fmt::format("{}/{}/{}", conditions[0], conditions[1], conditions[2]);
        EXPECT_EQ(match.isMet, isMet) << name;
        // An empty condition asks for nothing, yet its cell stays unmet even when the group as a
        // whole is met.
        for (size_t cell = 0; cell < metCells.size(); ++cell) {
            EXPECT_EQ(match.cells[cell].isMet, metCells[cell]) << name << " cell " << cell;
        }
    }
}

TEST_F(GoldLandBuffs, ACellShowsTheFirstLookOfItsHeroOrTheHeroThatMetItsAttribute) {
    const GoldLand::GroupMatch match = Match("RiZuru", "fire", "Nobody", {"101", "700"});
    EXPECT_EQ(match.cells[0].kind, Kind::Hero);
    // The cell shows 100 although the team holds 101, so the model comes from the hero rows and
    // not from the team.
    EXPECT_EQ(match.cells[0].model->id, "100");
    EXPECT_EQ(match.cells[1].kind, Kind::Attribute);
    EXPECT_EQ(match.cells[1].metBy->id, "700");
    EXPECT_EQ(match.cells[2].kind, Kind::Empty);  // no hero row has that family

    const GoldLand::GroupMatch unmet = Match("nature", "", "", {"101"});
    EXPECT_EQ(unmet.cells[0].kind, Kind::Attribute);
    // metBy stays empty while no hero meets the attribute, so it has to be checked before it is
    // followed.
    EXPECT_FALSE(unmet.cells[0].metBy);
    EXPECT_EQ(unmet.cells[1].kind, Kind::Empty);
}

TEST(GoldLandGroups, TheServerKnowsAGroupByItsKeyUpToTheFirstUnderscore) {
    EXPECT_EQ(GoldLand::GroupName("rainbow_1"), "rainbow");
    EXPECT_EQ(GoldLand::GroupName(GoldLand::BaseGroup().Key), "base");
    EXPECT_EQ(GoldLand::GroupName("plain"), "plain");
    // The setting id keeps the whole name it is given, unlike GroupName, which would cut
    // base_group to base.
    EXPECT_EQ(GoldLand::PercentSettingId("base_group"), "gold_land_gold_per_base_group");
    EXPECT_TRUE(GoldLand::IsChar("RiZuru"));
    EXPECT_FALSE(GoldLand::IsChar("all"));
}

TEST(GoldLandGroups, APercentageScalesTheGoldExactly) {
    const BigInteger base = BigInteger::Parse("226000000000");
    EXPECT_EQ(GoldLand::Reward(base, 100), base);
    EXPECT_EQ(GoldLand::Reward(base, 120).ToString(), "271200000000");
    EXPECT_EQ(GoldLand::Reward(base, 135).ToString(), "305100000000");
    // Ten to the fortieth is beyond 64 bits and beyond the exact range of a double, so a detour
    // through either would spoil the digits.
    EXPECT_EQ(GoldLand::Reward(BigInteger::Parse("1" + std::string(40, '0')), 150).ToString(),
              "15" + std::string(39, '0'));
}

}  // namespace
}  // namespace asteron
