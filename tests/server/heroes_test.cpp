/*
 * Checks the requests around heroes and the account's growth: grade-ups, team presets and slots,
 * buffs, laboratory prices and portraits. Tests write the starting state straight into the
 * player's rows or the server's tables and then send the request, which lets them stand right at a
 * limit. Where several conditions apply, all but one are met, so the error code tells which one
 * refused.
 */
#include "core/schema/rows/heroes.h"

#include <gmock/gmock.h>

#include "core/rules/lab_upgrades.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/store/net_data_util.h"
#include "server/shared/items.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

void SetDia(TestPlayer& player, int dia) {
    player.Edit([dia](Context& context) { context.Info().dia = dia; });
}

// The position in the list is the team slot, and an empty id leaves that slot free.
Json Party(const std::vector<std::string>& ids) {
    return Json::Object({{"party", Json::Array(ids)}, {"skill", Json::Array()}, {"pvp_attack_type", Json::Array()}});
}

TEST(Heroes, AGradeUpNeedsTheLastLevelFullStatsAndDiaOrATicket) {
    TestPlayer player;
    SetDia(player, 0);
    const std::string id = player.Rows<PlayerCharacterData>().at(0)->id;
    // Puts the hero at the given levels and tries the grade-up. Three stats are always full, so a
    // single lagging stat has to be enough for a refusal.
    const auto refusalAt = [&](int level, int statLevel) {
        player.Edit([&](Context& context) {
            PlayerCharacterData& hero = *context.rows.Find<PlayerCharacterData>(id);
            hero.level = level;
            hero.hp_level = hero.attack_level = hero.critchance_level = 5000;
            hero.critdamage_level = statLevel;
        });
        return player.Refusal("char_grade_up", {{"char_id", id}});
    };
    EXPECT_EQ(refusalAt(49, 5000), "ERROR_CHARACTER_NOT_MAX_LEVEL");
    EXPECT_EQ(refusalAt(50, 4999), "ERROR_CHARACTER_NOT_MAX_STAT_LEVEL");
    EXPECT_EQ(refusalAt(50, 5000), "ERROR_NOT_ENOUGH_RESOURCE");

    // The hero still stands at level 50 with full stats from the last attempt, and the dia is
    // still 0, so only the ticket can pay.
    player.Edit([](Context& context) { context.rows.Put(PlayerJumpTicketData{context.pid, {"100"}}); });
    const Json hero = player.Call("char_grade_up", {{"char_id", id}})["char_info"];
    EXPECT_EQ(hero["data_id"].AsString(), "101");
    // The grade-up itself adds a level, from 50 to 51.
    EXPECT_EQ(hero["level"].AsInt(), 51);
}

TEST(Heroes, APresetKeepsItsRowAndTakesOnlyOwnedHeroesInOpenSlots) {
    TestPlayer player(AccountKind::Mid);
    const auto heroes = player.Rows<PlayerCharacterData>();
    const std::string first = heroes.at(0)->id;
    const std::string second = heroes.at(1)->id;
    const auto save = [&](const std::vector<std::string>& ids) {
        return player.Send("set_player_party", {{"preset_num", 4}, {"preset", Party(ids)}});
    };
    // Preset 4 has not been saved yet, and a preset without a row cannot be selected.
    EXPECT_EQ(player.Refusal("set_player_preset_num", {{"preset_num", 4}}), "ERROR_INVALID_API");
    const size_t presets = player.Rows<PlayerPresetData>().size();
    save({first, "", "", "", ""});
    save({first, second, "", "", ""});
    // Two saves add one row: the second overwrites the first.
    EXPECT_EQ(player.Rows<PlayerPresetData>().size(), presets + 1);
    EXPECT_EQ(player.Rows<PlayerPresetData>().back()->char_2, second);

    // Refused in turn: the same hero twice, an id that the account does not own, a hero in the
    // fifth slot, which is not open, and a list of six where five is the full length.
    EXPECT_EQ(save({first, first})["error_code"].AsString(), "ERROR_PRESET_OVERLAP_CHARACTER");
    EXPECT_EQ(save({first, "stranger"})["error_code"].AsString(), "ERROR_NO_CHARACTER");
    EXPECT_EQ(save({first, "", "", "", second})["error_code"].AsString(), "ERROR_PRESET_OVER_CHARACTER_COUNT");
    EXPECT_EQ(save({first, second, "", "", "", ""})["error_code"].AsString(), "ERROR_INVALID_API");
}

TEST(Heroes, ASlotIsFreeOnlyBeyondItsStage) {
    TestPlayer player;
    SetDia(player, 0);
    // Sets the stage relative to the one that the table names. If that were 50, stage 50 would
    // still cost dia, which the account lacks, and stage 51 would open the slot for free.
    const auto refusalAt = [&](int stagesBeyond) {
        player.Edit([&](Context& context) {
            context.Info().playable_stage =
                std::to_string(context.SettingInt("free_open_team_character_slot_4") + stagesBeyond);
        });
        return player.Refusal("buy_add_party");
    };
    EXPECT_EQ(refusalAt(0), "ERROR_NOT_ENOUGH_RESOURCE");
    EXPECT_EQ(refusalAt(1), "");
    EXPECT_EQ(player.Info().max_battle_character_count, 4);
}

TEST(Heroes, ABuffIsFreeOnceAndNotSoldWhileItRuns) {
    TestPlayer player;
    const auto buff = player.server->Tables().Get<BuffData>("buff_attack");
    // Enough for two purchases, so the second refusal cannot be about the price. Half of it is
    // left at the end, which shows that the refused purchase took nothing.
    SetDia(player, 2 * buff->big_dia);
    player.Call("main_quest_buff", {{"buff_status", "buff_speed"}});
    EXPECT_EQ(player.Refusal("main_quest_buff", {{"buff_status", "buff_speed"}}), "ERROR_BUFF_MAINQUEST_ALREADY_USE");

    const auto buy = [&] {
        return player.Refusal("buy_player_buff", {{"buff_status", buff->id}, {"is_ad", false}, {"is_big", true}});
    };
    EXPECT_EQ(buy(), "");
    EXPECT_EQ(buy(), "ERROR_BUFF_REMAIN_TIME");
    EXPECT_EQ(player.Info().dia, buff->big_dia);
    EXPECT_EQ(player.Rows<PlayerBuffData>().back()->sec, buff->big_dia_time);
}

TEST(Heroes, TheLaboratoryPricesInStepsAndEndsAtItsLastLevel) {
    TestPlayer player(AccountKind::Late);
    // The Late account already has this upgrade at its last level.
    EXPECT_EQ(player.Refusal("sub_level_up", {{"sub_type", "fever"}}), "ERROR_PLAYER_INVALID_SUB_LEVEL");

    DataStore& tables = player.server->Tables();
    // Replaces the row with round prices for the cases below.
    tables.Put(FeverRizuruData{.id = "fever", .dia = 100, .dia_growth = 50});
    const struct {
        const char* levelsPerStep;
        int level;
        // The price is 100 plus 50 for each full step. With ten levels per step, level 9 has no
        // full step and costs 100, while level 10 has one and costs 150. A setting of 0 makes
        // every level a step, so level 2 costs 200.
        int price;
    } cases[] = {{"10", 9, 100}, {"10", 10, 150}, {"0", 2, 200}};
    for (const auto& [levelsPerStep, level, price] : cases) {
        tables.Put(GlobalSettingData{"lab_need_dia_cal_value", levelsPerStep});
        EXPECT_EQ(LabUpgrade::Find("fever")->Price(tables, level), price);
    }
}

// The client levels up by its own kills and offers the new portraits before a sync has reported those kills, so the
// enemies that the server has listed count as killed, and no more.
TEST(Heroes, APortraitNeedsTheLevelThatTheAccountHasOrItsListedEnemiesCanGive) {
    TestPlayer player;
    // Adds a portrait that asks for exactly this level and tries to choose it.
    const auto choose = [&player](int level) {
        const std::string id = fmt::format("portrait_at_{}", level);
        player.AddTableRow(PortraitData{id, level});
        return player.Refusal("set_player_profile_char", {{"mascot_id", id}});
    };
    // A copy from before the battle, so that the level and experience below are the ones the
    // account really had.
    const PlayerInfoData account = player.Info();
    EXPECT_EQ(choose(account.level + 1), "ERROR_INVALID_LEVEL");

    const Json battle = player.Call("start_battle", {{"stage_id", account.playing_stage}, {"wave_id", 1}});
    // The experience that the whole wave would give: that of one enemy times the number listed.
    const BigInteger listedExp = BigInteger(player.server->Tables().Get<StageData>(account.playing_stage)->enemy_exp) *
                                 std::ssize(battle["battle_info"]["enemy_list"].Items());
    const int reachable = NetDataUtil::AccountLevel(account.exp + listedExp, player.server->Tables());
    // If the wave did not give a level, the accepted choice below would prove nothing about listed
    // enemies.
    ASSERT_GT(reachable, account.level);
    EXPECT_EQ(choose(reachable), "");
    EXPECT_EQ(player.Info().mascot_id, fmt::format("portrait_at_{}", reachable));
    EXPECT_EQ(choose(reachable + 1), "ERROR_INVALID_LEVEL");
}

}  // namespace
}  // namespace asteron::server
