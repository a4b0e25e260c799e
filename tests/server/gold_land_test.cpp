/*
 * Plays the gold land requests of a Mid account: the day's groups, clears, the pet bonus and
 * ticket purchases. The fixture holds one player on its own server, and its helpers set up what a
 * clear depends on, namely the day and the team. Checks run in sequence on the same account, so
 * tickets, gold and goals carry over from one expectation to the next. Days pass only when a test
 * advances the Clock.
 */
#include <gmock/gmock.h>

#include "core/rules/fixed_point.h"
#include "core/rules/gold_land_buffs.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/pets.h"
#include "server/shared/goals.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

constexpr int kDay = 24 * 3600;
constexpr const char* kLevel = "2";  // opened by stage 60, where the mid account stands

/// The mid account's heroes are RiZuru and VoRaziVod (water), JaneSonata (fire) and DuderUzadu (nature).
class GoldLandServer : public testing::Test {
protected:
    /// Moves the days on until the group is among the day's.
    bool WaitForGroup(const std::string& key) {
        // The day is checked before the clock moves, so a group that is already open costs no
        // time. If ten days pass without it, the clock stays ten days ahead and the caller gets
        // false.
        for (int day = 0; day < 10; ++day, Clock::Advance(kDay)) {
            if (IsToday(key)) {
                return true;
            }
        }
        return false;
    }

    bool IsToday(const std::string& key) {
        const Json info = player.Call("get_player_gold_dungeon_info");
        for (const Json& group : info["today_group"].Items()) {
            if (group["Key"].AsString() == key) {
                return true;
            }
        }
        return false;
    }

    // Takes the first owned hero of each family, in the order given. A family that nobody on the
    // account belongs to becomes an empty id. The ASSERT only leaves this function, so a refused
    // preset is recorded as a failure while the calling test runs on.
    void SetTeam(std::initializer_list<const char*> families) {
        Json party = Json::Array();
        for (const char* family : families) {
            party.Add(player.Read([&](Context& context) {
                for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
                    if (IsOfFamily(context.tables.Get<CharacterData>(hero->data_id)->anim_controller_name, family)) {
                        return hero->id;
                    }
                }
                return std::string();
            }));
        }
        const Json preset = Json::Object({{"party", party}, {"skill", Json::Array()}});
        ASSERT_EQ(player.Refusal("set_player_party", {{"preset_num", 2}, {"preset", preset}}), "");
    }

    // Returns the error code, or an empty string when the clear was accepted. The request names no
    // team, so call SetTeam first when the group depends on one.
    std::string Clear(const std::string& group, const std::string& level = kLevel) {
        return player.Refusal("clear_gold_dungeon", {{"stage_id", level}, {"group", group}, {"is_clear", 1}});
    }

    // Reads the reward of kLevel whatever level was passed to Clear, so it only fits clears at the
    // default level.
    BigInteger BaseGold() {
        return player.Read(
            [](Context& context) { return context.tables.Get<GoldLandInfoData>(kLevel)->base_reward_gold; });
    }

    TestPlayer player{AccountKind::Mid};
};

TEST_F(GoldLandServer, TheDayNamesFourGroupsRichestFirstAndANewSetTomorrow) {
    const Json info = player.Call("get_player_gold_dungeon_info");
    const Json& today = info["today_group"];
    ASSERT_EQ(today.Size(), 4u);
    // Starts at the largest int so that the first group passes. Equal percentages may follow each
    // other, but a rise fails.
    int percent = std::numeric_limits<int>::max();
    for (const Json& group : today.Items()) {
        const int next = player.Read(&Context::SettingInt, GoldLand::PercentSettingId(group["Key"].AsString()));
        EXPECT_LE(next, percent);
        percent = next;
    }
    EXPECT_EQ(info["player_account_info"]["dungeon_ticket"].AsInt(), 3);
    // Skips the ten characters of the date and the separator, which leaves the time of day:
    // tickets reset at midnight.
    EXPECT_EQ(info["player_account_info"]["dungeon_reset_datetime"].AsString().substr(11), "00:00:00");

    Clock::Advance(kDay);
    // Compares the serialized lists, so the same groups in another order would also count as a new
    // set.
    EXPECT_NE(player.Call("get_player_gold_dungeon_info")["today_group"].Dump(), today.Dump());
}

TEST_F(GoldLandServer, AClearPaysTheGroupThatTheTeamMatchesAndTakesATicket) {
    ASSERT_TRUE(WaitForGroup("rainbow_1"));
    // Two water heroes and one fire hero make three heroes but only two elements, which is not
    // enough for the rainbow group.
    SetTeam({"RiZuru", "VoRaziVod", "JaneSonata"});
    EXPECT_EQ(Clear("rainbow"), "ERROR_GOLD_DUNGEON_INVALID_GROUP") << "no nature hero";
    EXPECT_EQ(Clear("moon"), "ERROR_GOLD_DUNGEON_INVALID_GROUP");
    EXPECT_EQ(Clear("base", "3"), "ERROR_GOLD_DUNGEON_INVALID_STAGE") << "opens at stage 70";
    EXPECT_EQ(Clear("base", "999"), "ERROR_GOLD_DUNGEON_INVALID_STAGE");
    // None of the four refusals above has used a ticket.
    EXPECT_EQ(player.Info().dungeon_ticket, 3);

    const BigInteger gold = BigInteger(player.Info().gold);
    const Json base = player.Call("clear_gold_dungeon", {{"stage_id", kLevel}, {"group", "base"}, {"is_clear", 1}});
    EXPECT_EQ(BigInteger(player.Info().gold), gold + BaseGold());
    EXPECT_EQ(base["player_account_info"]["dungeon_ticket"].AsInt(), 2);
    EXPECT_EQ(base["rewards"].Size(), 1u);

    // Fire, nature and water are now all present, so the same group that was refused above is
    // accepted, on the same day.
    SetTeam({"JaneSonata", "DuderUzadu", "RiZuru"});
    const BigInteger before = BigInteger(player.Info().gold);
    EXPECT_EQ(Clear("rainbow"), "");
    EXPECT_EQ(BigInteger(player.Info().gold), before + GoldLand::Reward(BaseGold(), 150));
    // The base clear and the rainbow clear count, the refused ones do not. One of the three
    // tickets is left here.
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::DUNGEON_CLEAR, "GOLD_LAND"), 2);

    EXPECT_EQ(Clear("base"), "");
    EXPECT_EQ(Clear("base"), "ERROR_NOT_ENOUGH_RESOURCE");
    // No ticket is left at this point, yet the code is not the one for missing resources: the
    // is_clear flag is judged first.
    EXPECT_EQ(player.Refusal("clear_gold_dungeon", {{"stage_id", kLevel}, {"group", "base"}, {"is_clear", 0}}),
              "ERROR_INVALID_API");
}

TEST_F(GoldLandServer, APenguinInTheGoldLandsPresetBringsMoreGold) {
    player.Reach(300);  // where pets open
    ASSERT_EQ(player.Refusal("unlock_pet", {{"pet_id", "pet_penguin"}}), "");
    // The preset takes the id of the player's own row, not the pet's table id that unlocking uses.
    const std::string owned =
        player.Read([](Context& context) { return context.rows.Find<PlayerPetData>("pet_penguin")->id; });
    ASSERT_EQ(player.Refusal("set_player_pet_preset",
                             {{"num", static_cast<int>(E::PetPresetType::GoldLand)}, {"pet_id", owned}}),
              "");
    // The bonus is a percentage, so a value of 10 would multiply the base gold by 1.1 below.
    const float bonus = player.Read([](Context& context) {
        const auto pet = context.tables.Get<PetData>("pet_penguin");
        return pet->participate_base + pet->participate_growth * context.rows.Find<PlayerPetData>("pet_penguin")->grade;
    });
    // With a bonus of zero the last expectation would hold even if the pet were ignored.
    ASSERT_GT(bonus, 0);

    const BigInteger gold = BigInteger(player.Info().gold);
    EXPECT_EQ(Clear("base"), "");
    EXPECT_EQ(BigInteger(player.Info().gold), gold + CommonUtil::Multiply(BaseGold(), 1 + bonus / 100));
}

TEST_F(GoldLandServer, TicketsAreLimitedByTheHoldingAndByTheDay) {
    const int dia = player.Info().dia;
    for (int purchase = 0; purchase < 3; ++purchase) {
        EXPECT_EQ(player.Call("charge_gold_dungeon_ticket")["rewards"][0]["reward_amount"].AsInt(), 1);
    }
    EXPECT_EQ(player.Info().dia, dia - 3 * 500);
    // The three purchases raised the holding from 3 to 6 and also used up the day's charges.
    // Clearing the charge count leaves the holding as the only limit that can refuse.
    player.Edit([](Context& context) { context.Info().dungeon_charge_count = 0; });
    EXPECT_EQ(player.Refusal("charge_gold_dungeon_ticket"), "ERROR_GOLD_DUNGEON_MAX_TICKET");
    // Now the reverse: one ticket leaves room in the holding, so the refusal has to come from the
    // three charges of the day.
    player.Edit([](Context& context) {
        context.Info().dungeon_charge_count = 3;
        context.Info().dungeon_ticket = 1;
    });
    EXPECT_EQ(player.Refusal("charge_gold_dungeon_ticket"), "ERROR_GOLD_DUNGEON_MAX_CHARGE_COUNT");
    // Both limits are out of the way and the dia is one short of the price of 500.
    player.Edit([](Context& context) {
        context.Info().dungeon_charge_count = 0;
        context.Info().dia = 499;
    });
    EXPECT_EQ(player.Refusal("charge_gold_dungeon_ticket"), "ERROR_NOT_ENOUGH_RESOURCE");
    EXPECT_EQ(player.Info().dungeon_charge_count, 0) << "a refusal changes nothing";

    Clock::Advance(kDay);
    const Json info = player.Call("get_player_gold_dungeon_info")["player_account_info"];
    // The holding was 1 before midnight, so the new day has filled it up to 3.
    EXPECT_EQ(info["dungeon_ticket"].AsInt(), 3);
    EXPECT_EQ(info["dungeon_charge_count"].AsInt(), 0);
}

}  // namespace
}  // namespace asteron::server
