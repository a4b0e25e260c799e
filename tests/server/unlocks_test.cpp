/*
 * Checks that the server opens features and laboratory upgrades at their stages, trying each one
 * just below its opening and again at it. Both tests move a single player from stage to stage with
 * Reach and tell the outcomes apart by error code. The first also makes sure that a refused action
 * leaves the account as it was; the second sets the upgrade level by hand before each try.
 */
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

TEST(Unlocks, AFeatureRefusesItsActionsUntilItsStageIsCleared) {
    const struct {
        const char* action;
        int openingStage;
        const char* code;
    } features[] = {
        {"set_chat_black_player", 9, "ERROR_INVALID_STAGE_NUM"},
        {"send_player_delegate", 17, "ERROR_INVALID_STAGE_NUM"},
        {"card_level_up", 26, "ERROR_INVALID_STAGE_NUM"},
        {"clear_rush_tower", 31, "ERROR_RUSH_INVALID_STAGE"},
        {"charge_gold_dungeon_ticket", 50, "ERROR_GOLD_DUNGEON_INVALID_STAGE"},
        {"costume_level_up", 60, "ERROR_INVALID_STAGE_NUM"},
        {"clear_dealrank", 150, "ERROR_DEALRANK_PLAY_NOT_ENOUGH_CONDITION"},
        {"recieve_dealrank_daily_reward", 150, "ERROR_DEALRANK_REWARD_NOT_ENOUGH_CONDITION"},
        {"play_bingo", 180, "ERROR_INVALID_STAGE_NUM"},
        {"create_guild", 200, "ERROR_INVALID_STAGE_NUM"},
        {"attendance_guild", 200, "ERROR_INVALID_STAGE_NUM"},
        {"unlock_pet", 300, "ERROR_INVALID_STAGE_NUM"},
    };
    TestPlayer player;
    for (const auto& [action, openingStage, code] : features) {
        SCOPED_TRACE(action);
        // Standing on the feature's stage is not enough: the stage before it must be cleared.
        player.Reach(openingStage - 1);
        // Copied before the request and compared as JSON afterwards, so a change to any field that
        // is written out is noticed, such as a price taken before the refusal.
        const PlayerInfoData before = player.Info();
        EXPECT_EQ(player.Refusal(action, {{"damage", "1000000000000"}, {"stage_num", 1}}), code);
        EXPECT_EQ(ToJson(player.Info()), ToJson(before));
        player.Reach(openingStage);
        // The bare action may still fail for another reason, such as a missing parameter or
        // resource. Only the refusal for the stage has to be gone.
        EXPECT_NE(player.Refusal(action), code);
    }
}

TEST(Unlocks, ALaboratoryUpgradeRisesPastEachCapOnceItsStageIsCleared) {
    TestPlayer player;
    // Enough dia that the price is not what stops an upgrade.
    player.Edit([](Context& context) { context.Info().dia = 1000000; });
    const auto raise = [&](const char* upgrade) { return player.Refusal("sub_level_up", {{"sub_type", upgrade}}); };
    // An accepted upgrade raises the level, so each step writes its own starting level into the
    // server's account.
    const auto setFever = [&](int level) {
        player.Edit([level](Context& context) { context.Info().fever_level = level; });
    };

    // Fever rises from 9 to 10 on stage 1, but leaves 10 only from stage 16 and 20 only from stage
    // 31. Full charge opens at stage 30; the level column sets fever alone, so in those rows it
    // merely resets fever to 0.
    const struct {
        const char* upgrade;
        int level;
        int stage;
        bool isOpen;
    } steps[] = {
        {"fever", 9, 1, true},    {"fever", 10, 15, false}, {"fever", 10, 16, true},       {"fever", 20, 16, false},
        {"fever", 20, 30, false}, {"fever", 20, 31, true},  {"full_charge", 0, 29, false}, {"full_charge", 0, 30, true},
    };
    for (const auto& [upgrade, level, stage, isOpen] : steps) {
        SCOPED_TRACE(testing::Message() << upgrade << " at level " << level << " on stage " << stage);
        setFever(level);
        player.Reach(stage);
        EXPECT_EQ(raise(upgrade), isOpen ? "" : "ERROR_PLAYER_INVALID_SUB_LEVEL");
    }
}

}  // namespace
}  // namespace asteron::server
