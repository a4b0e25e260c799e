/*
 * Plays the arena through the server's actions: saving a team, finding an opponent, reporting
 * fights and collecting the weekly reward. A fight has two steps, since pvpdone accepts only the
 * opponent that pvpmatching last gave, and Fight does both. The later tests compare the stats that
 * the server works out for a saved team, either with a rival's or with the same team before a
 * change. State is prepared by editing the server's rows, and results are read from the answers.
 */
#include <functional>

#include "base/format.h"
#include "tests/support/like_rivals.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

// Without a change the current opponent is returned again, so calling this repeatedly is free;
// with one, a new opponent is bought for dia.
Json Match(TestPlayer& player, bool isChange = false) {
    return player.Call("pvpmatching", {{"preset_num", 1}, {"is_enemy_change", isChange}});
}

Json Fight(TestPlayer& player, bool isWin) {
    // The inner match runs first and supplies the id. It keeps an opponent that is already waiting
    // and finds one otherwise, so fights can be reported back to back.
    return player.Call("pvpdone", {{"is_win", isWin}, {"enemy_id", Match(player)["player_pvp"]["enemy_pid"]}});
}

/// Every viewer of an arena team downloads the targeting of each of its slots.
TEST(Arena, ATeamTakesOneTargetingRuleForEachOfItsSlots) {
    TestPlayer player(AccountKind::Mid);
    TestPlayer viewer(player.server, "viewer");
    const auto heroes = player.Rows<PlayerCharacterData>();
    const Json party = Json::Array({heroes.at(0)->id, heroes.at(1)->id, heroes.at(2)->id});
    // Only the targeting varies. The party stays valid, so a refusal can come from the targeting
    // alone.
    const auto save = [&](const Json& targeting) {
        const Json preset = Json::Object({{"party", party}, {"skill", Json::Array()}, {"pvp_attack_type", targeting}});
        return player.Refusal("set_player_party", {{"preset_num", 1}, {"preset", preset}});
    };
    // One rule more than the three slots, a text of 2 MiB (2 << 20 bytes), and a known rule in the
    // wrong case.
    const Json forgeries[] = {
        Json::Array({"HpFirst", "HpFirst", "HpFirst", "HpFirst"}),
        Json::Array({"HpFirst", std::string(2 << 20, 'x')}),
        Json::Array({"hpfirst"}),
    };
    for (const Json& targeting : forgeries) {
        EXPECT_EQ(save(targeting), "ERROR_INVALID_API") << targeting.Dump().substr(0, 40);
    }
    EXPECT_EQ(save(Json::Array({"HpFirst", "AttributeFirst", ""})), "");
    // A second account asks, because the answer that matters is the one other players get.
    const Json shown = viewer.Call("get_player_party_all_info",
                                   {{"player_id", player.pid}, {"preset_num", 1}})["preset_info_all"]["player_preset"];
    EXPECT_EQ(shown["pvp_attack_type_1"].AsString(), "HpFirst");
    EXPECT_EQ(shown["pvp_attack_type_2"].AsString(), "AttributeFirst");
    EXPECT_EQ(shown["pvp_attack_type_3"].AsString(), "AttributeFirst");
}

TEST(Arena, AnOpponentStaysUntilItIsPaidAwayOrFought) {
    TestPlayer player(AccountKind::Mid);
    const Json first = Match(player);
    const Json enemy = first["player_pvp"]["enemy_pid"];
    EXPECT_GT(first["enemy_preset_info_all"]["player_preset"]["char_1_hp_point"].AsBigInteger(), 0);
    EXPECT_EQ(Match(player)["player_pvp"]["enemy_pid"], enemy);

    const Json changed = Match(player, true);
    EXPECT_NE(changed["player_pvp"]["enemy_pid"], enemy);
    // The change costs 2 dia, measured against the balance in the first answer; the repeated match
    // in between cost nothing.
    EXPECT_EQ(changed["player_account_info"]["dia"].AsInt(), first["player_account_info"]["dia"].AsInt() - 2);
    // The opponent that was paid away can no longer be reported as beaten.
    EXPECT_EQ(player.Refusal("pvpdone", {{"is_win", true}, {"enemy_id", enemy}}), "ERROR_PVP_MATCH");

    Fight(player, true);
    // The fight above used up this opponent, so a second report for the same match is refused and
    // cannot pay twice.
    EXPECT_EQ(player.Refusal("pvpdone", {{"is_win", true}, {"enemy_id", changed["player_pvp"]["enemy_pid"]}}),
              "ERROR_PVP_MATCH");
}

TEST(Arena, FightsCostTicketsAndThenRisingCoinsAndMoveThePlayerThroughTheLeagues) {
    TestPlayer player(AccountKind::Mid);
    EXPECT_EQ(player.Call("pvp_init")["player_pvp"]["league"].AsString(), "INITIALIZED");
    Json done;
    // Five fights use up the five tickets, so the coins read after the loop are the balance before
    // the first paid fight.
    for (int ticket = 0; ticket < 5; ++ticket) {
        done = Fight(player, true);
    }
    EXPECT_EQ(done["player_pvp"]["league"].AsString(), "GOLD");
    EXPECT_EQ(done["player_pvp"]["win_streak"].AsInt(), 5);
    const int coins = done["player_account_info"]["h_coin"].AsInt();
    Fight(player, false);
    done = Fight(player, false);
    // The sixth fight costs 10 coins and the seventh 20, while each defeat still pays 3: a change
    // of -24 in all.
    EXPECT_EQ(done["player_account_info"]["h_coin"].AsInt(), coins - 10 - 20 + 3 + 3);
    EXPECT_EQ(done["player_pvp"]["win_streak"].AsInt(), 0);

    const Json ranking = player.Call("pvp_ranking");
    // Ranks count from 1 and the list from 0. Finding the player's own id at that place ties the
    // two together.
    const Json& own = ranking["my_tier_ranking"][ranking["my_rank"]["rank"].AsInt() - 1];
    EXPECT_EQ(own["pid"].AsString(), player.pid);
    // Two defeats after the five wins have dropped the player from gold to silver, which decides
    // the reward below.
    EXPECT_EQ(own["league"].AsString(), "SILVER");

    Clock::Advance(TimeSpan::FromDays(7).TotalSeconds());
    // The first arena call after the week has passed refills the tickets.
    const Json nextWeek = player.Call("pvp_init");
    EXPECT_EQ(nextWeek["player_account_info"]["pvp_ticket"].AsInt(), 5);
    EXPECT_EQ(nextWeek["player_pvp"]["honor_player_count"].AsInt(), 0);

    // The week's reward of a silver player, whatever its place: every league's table reaches its last place.
    std::vector<std::string> rewards;
    // The answer is kept in a variable for the whole loop, because a temporary inside the range
    // expression could end before the loop does.
    const Json mailBox = player.Call("get_player_mail_box");
    for (const Json& mail : mailBox["playermails"].Items()) {
        if (mail["mail_desc"].AsString() == "mail_pvp_league_reward") {
            rewards.push_back(mail["item_value"].AsString());
        }
    }
    // Comparing the whole list also catches a reward that was mailed twice or in another order.
    EXPECT_EQ(rewards, (std::vector<std::string>{"dia", "h_coin"}));
}

Json SavedTeam(TestPlayer& player) {
    // Picks the preset numbered 1, the same one that Match fights with, and throws if there is
    // none so that a comparison cannot run on an empty team.
    const Json presets = player.Call("get_player_party");
    for (const Json& preset : presets.Items()) {
        if (preset["num"].AsInt() == 1) {
            return preset;
        }
    }
    throw std::runtime_error("no first arena team");
}

// A rival who owns what the player owns fields the player's team, point for point.
TEST(Arena, ARivalWithThePlayersHeroesAndItemsFieldsThePlayersTeam) {
    TestPlayer player(AccountKind::Mid);
    player.Edit(MakeRivalsLike);
    const Json own = SavedTeam(player);
    const Json rival = Match(player)["enemy_preset_info_all"]["player_preset"];
    EXPECT_EQ(rival["party_power"], own["party_power"]);
    // Fifteen values are compared one by one, because equal party power alone could hide two
    // differences that cancel out.
    for (int slot = 1; slot <= 3; ++slot) {
        for (const char* point : {"attack_point", "hp_point", "speed_point", "critical_chance", "critical_damage"}) {
            const std::string field = Format("char_{0}_{1}", slot, point);
            EXPECT_EQ(rival[field], own[field]) << field;
        }
    }
}

// Each of these raises the attack that the first hero fights with.
TEST(Arena, ItemsPetsAndCostumesCountInTheTeam) {
    TestPlayer player(AccountKind::Mid);
    // The edits pile up on one player, so each is measured against the team as the edit before it
    // left it.
    const std::function<void(Context&)> strongerAttack[] = {
        [](Context& context) { context.rows.FindBy(&PlayerEquipData::id, context.Info().glove)->level += 10; },
        [](Context& context) {
            // Only a pet that raises attack will do, since attack is the value compared. Owning it
            // is enough: the edit does not place it in the team.
            const auto pet =
                context.tables.FindIf<PetData>([](const PetData& row) { return row.have_stat_type == "attack"; });
            PlayerPetData owned{.id = context.NewId(), .pet_id = pet->id, .grade = 1};
            owned.level[0] = 1;
            context.rows.Put(owned);
        },
        [](Context& context) {
            context.Info().is_skein = true;
            // The costume must add attack of its own and must not be a base costume.
            const auto costume = context.tables.FindIf<Costume>(
                [](const Costume& row) { return row.base_costume != 1 && row.attack_base > 0; });
            context.rows.Put(
                PlayerCostumeData{.id = context.NewId(), .pid = context.pid, .costume_id = costume->id, .level = 1});
        },
    };
    for (int row = 0; const auto& edit : strongerAttack) {
        // Read again in each round, before the edit, so that the gain of an earlier edit is not
        // credited to this one.
        const BigInteger before = SavedTeam(player)["char_1_attack_point"].AsBigInteger();
        player.Edit(edit);
        EXPECT_GT(SavedTeam(player)["char_1_attack_point"].AsBigInteger(), before) << "row " << row++;
    }
}

}  // namespace
}  // namespace asteron::server
