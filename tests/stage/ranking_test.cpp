/*
 * Checks how a ranking score is turned into text and which fields a player's JSON record may lack.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "stage/ranking/player_profile.h"
#include "stage/ranking/stage_ranking_manager.h"

namespace asteron {
namespace {

TEST(StageRanking, AScoreIsAStageAndAWaveUnlessThePlayerIsUnranked) {
    // The last three digits are the wave and those before them the stage id: 100015 and 003 give
    // 15-3.
    EXPECT_EQ(StageOfScore(100015003), "15-3");
    EXPECT_EQ(StageOfScore(100030000), "30-0");
    EXPECT_EQ(StageOfScore(0), "-");
}

TEST(PlayerProfile, OnlyCostumesAndMedalLevelsMayBeMissing) {
    Json record = Json::Parse(R"({"char_levels": [3, 4], "char_powers": [123456789012345678901234567890, 1],
        "char_data_ids": ["100", "200"], "equip_ids": [], "equip_levels": [], "char_equip_ids": ["7"],
        "char_equip_grades": [2]})");
    const auto profile = ReadPlayerProfile(record);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->characterPowerList[0].ToString(), "123456789012345678901234567890");
    // The missing costumes become one empty entry for each of the two characters.
    EXPECT_THAT(profile->costumeIdList, testing::ElementsAre("", ""));
    EXPECT_THAT(profile->characterEquipLevelList, testing::ElementsAre(0));

    // An empty list was accepted above, but a missing one voids the whole profile.
    record.Remove("equip_levels");
    EXPECT_FALSE(ReadPlayerProfile(record));
}

}  // namespace
}  // namespace asteron
