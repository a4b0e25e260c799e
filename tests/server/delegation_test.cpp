/*
 * Sends heroes to delegation areas and checks the timing, the refusals, the rewards and the daily
 * counters. A delegation starts from the record id that a listing gives, runs until the clock
 * passes its end or a pet finishes it at once, and is then collected, which puts a new idle record
 * in its place. The tests move the clock instead of waiting, and their steps build on each other:
 * a hero who is away or a start already counted changes what the next request answers.
 */
#include "core/rules/delegation.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/pets.h"
#include "server/shared/goals.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

constexpr int kMinuteSeconds = 60;

/// The first stage on which heroes can be sent out.
constexpr int kDelegationStage = 17;

// The default argument lets TEST_F build the fixture with a mid-game account, while a derived
// fixture can pass another kind.
class Delegation : public ::testing::Test {
protected:
    explicit Delegation(AccountKind kind = AccountKind::Mid) : player(kind) {}

    /// The idle record of an area, from a fresh listing.
    Json RecordOf(const std::string& areaId) {
        // The listing is asked for anew on each call because a collection replaces the record's
        // id; an id kept from before would no longer name the area's current record. An area that
        // is not listed yields an empty Json.
        const Json answer = player.Call("get_player_delegate");
        for (const Json& record : answer["player_delegate"].Items()) {
            if (record["delegate_id"].AsString() == areaId) {
                return record;
            }
        }
        return {};
    }

    // Takes heroes in row order, so HeroIds(1)[0] and HeroIds(2)[0] are the same hero as long as
    // the rows keep their order. The result is shorter than count if the player owns fewer heroes.
    std::vector<std::string> HeroIds(size_t count) {
        std::vector<std::string> ids;
        for (const auto& hero : player.Rows<PlayerCharacterData>()) {
            if (ids.size() < count) {
                ids.push_back(hero->id);
            }
        }
        return ids;
    }

    // Answers the whole reply, refused or not: the error code sits at the top and the result under
    // the action's name. Replies of player.Call are read without that extra level.
    Json Send(const std::string& areaId, const std::vector<std::string>& heroes) {
        return player.Send("send_player_delegate",
                           {{"player_delegate_id", RecordOf(areaId)["id"]}, {"char_ids", Json::Array(heroes)}});
    }

    TestPlayer player;
};

class FreshDelegation : public Delegation {
protected:
    FreshDelegation() : Delegation(AccountKind::Fresh) { player.Reach(kDelegationStage); }
};

TEST_F(Delegation, EveryAreaIsListedIdleOnItsFirstWave) {
    const Json answer = player.Call("get_player_delegate");
    const size_t areas = player.Read([](Context& context) { return context.tables.All<DelegateData>().size(); });
    // Stops here if the table changes size, since the listing is measured against this number.
    ASSERT_EQ(areas, 20u);
    EXPECT_EQ(answer["player_delegate"].Size(), areas);
    EXPECT_EQ(answer["player_delegate_waves"].Size(), areas);
    for (const Json& record : answer["player_delegate"].Items()) {
        EXPECT_EQ(record["start_datetime"].AsString(), "");
    }
    EXPECT_EQ(answer["player_delegate_waves"][0]["wave"].AsInt(), 1);
    EXPECT_EQ(answer["player_account_info"]["delegate_day_limit"].AsInt(), 0);
    // The ids stay what they were.
    EXPECT_EQ(player.Call("get_player_delegate")["player_delegate"][3]["id"], answer["player_delegate"][3]["id"]);
}

// The cases share one player and run in order, so the last one depends on the start made just
// before it. Area 1 takes one hero and area 5 takes two; naming the same hero twice does not fill
// area 5. The unknown hero is a team of the right size, so it gets past the size check and fails
// on its own error.
TEST_F(Delegation, TheTeamMustFillTheAreaWithFreeHeroesOfThePlayer) {
    const struct {
        const char* area;
        std::vector<std::string> heroes;
        const char* refusal;
    } cases[] = {
        {"1", {}, "ERROR_DELEGATE_NOT_MATCHED_REQ_NUM_CHAR"},
        {"1", HeroIds(2), "ERROR_DELEGATE_NOT_MATCHED_REQ_NUM_CHAR"},
        {"5", {HeroIds(1)[0], HeroIds(1)[0]}, "ERROR_DELEGATE_NOT_MATCHED_REQ_NUM_CHAR"},
        {"1", {"no such hero"}, "ERROR_DELEGATE_NOT_EXIST_HERO"},
        {"1", HeroIds(1), ""},
        {"5", HeroIds(2), "ERROR_DELEGATE_ALREADY_PROGRESS_HERO"},  // the first hero is away on area 1
    };
    for (const auto& [area, heroes, refusal] : cases) {
        EXPECT_EQ(Send(area, heroes)["error_code"].AsString(), refusal) << area << " with " << heroes.size();
    }
    // An empty team would also fail the size check, so this answer shows that the record is looked
    // up first.
    EXPECT_EQ(player.Refusal("send_player_delegate", {{"player_delegate_id", "nothing"}, {"char_ids", Json::Array()}}),
              "ERROR_DELEGATE_INVALID_RESTART_STATUS");
}

TEST_F(Delegation, TheServerTimesTheTeamAndMarksItsHeroes) {
    const Json answer = player.Call(
        "send_player_delegate", {{"player_delegate_id", RecordOf("1")["id"]}, {"char_ids", Json::Array(HeroIds(1))}});
    const Json& record = answer["player_delegate"];
    // A hero of level 85 outranks the first boss: the shortest time.
    const TimeSpan length =
        DateTime::Parse(record["end_datetime"].AsString()) - DateTime::Parse(record["start_datetime"].AsString());
    EXPECT_EQ(length.TotalSeconds(), 10 * kMinuteSeconds);
    EXPECT_EQ(record["delta_time"].AsInt(), 10 * kMinuteSeconds);
    EXPECT_EQ(answer["update_playercharacters"][0]["join_delegate_id"], record["id"]);
    // The mark must be in the stored row as well as in the answer, because it is what keeps the
    // hero from being sent out twice.
    EXPECT_EQ(player.Rows<PlayerCharacterData>()[0]->join_delegate_id, record["id"].AsString());
    // Despite its name, this account field counts the starts of the day; the maximum is a global
    // setting of the same name.
    EXPECT_EQ(answer["player_account_info"]["delegate_day_limit"].AsInt(), 1);
    // Area and hero are both busy now, and the state of the area is what gets reported.
    EXPECT_EQ(Send("1", HeroIds(1))["error_code"].AsString(), "ERROR_DELEGATE_INVALID_RESTART_STATUS");
}

TEST_F(FreshDelegation, AWeakTeamTakesLongerByTheSameRuleAsThePreview) {
    // That makes 10 + 36 = 46 minutes, or 2760 seconds, on top of the same ten minutes that a
    // strong team needs.
    const Json record = Send("1", HeroIds(1))["send_player_delegate"]["player_delegate"];
    // The first hero's water beats the boss's fire, so level 1 counts as 2: 18 levels short, two minutes each.
    EXPECT_EQ(record["delta_time"].AsInt(), (10 + 2 * 18) * kMinuteSeconds);
}

TEST_F(FreshDelegation, TheRelicsOfDelegationCutTheTimeAndAddStone) {
    player.Edit([](Context& context) {
        context.rows.Put(PlayerRelicData{.id = "compass", .relic_id = "408", .level = 5, .count = 1});
        context.rows.Put(PlayerRelicData{.id = "pick", .relic_id = "409", .level = 11, .count = 1});
    });
    const Json record = Send("1", HeroIds(1))["send_player_delegate"]["player_delegate"];
    // 46 minutes less 4 %: 44.16, truncated.
    EXPECT_EQ(record["delta_time"].AsInt(), 44 * kMinuteSeconds);

    // Advancing by exactly delta_time shows that the end moment itself already counts as finished.
    Clock::Advance(record["delta_time"].AsInt());
    const Json answer =
        player.Call("clear_player_delegate", {{"player_delegate_id", record["id"]}, {"is_direct", false}});
    // Five stones and 15 % more: 5.75, rounded.
    const auto stone = std::ranges::find_if(answer["reward"].Items(), [](const Json& drop) {
        return drop["reward_type"].AsInt() == static_cast<int>(E::ItemType::stone);
    });
    // Must be an ASSERT, as the iterator is dereferenced next. Comparing with end() is valid only
    // while both Items() calls refer to the same container.
    ASSERT_NE(stone, answer["reward"].Items().end());
    EXPECT_EQ((*stone)["reward_amount"].AsInt(), 6);
}

TEST_F(Delegation, ACollectionWaitsForTheEndThenPaysAndMovesTheAreaOn) {
    const Json started = player.Call(
        "send_player_delegate", {{"player_delegate_id", RecordOf("1")["id"]}, {"char_ids", Json::Array(HeroIds(1))}});
    const Json prms = Json::Object({{"player_delegate_id", started["player_delegate"]["id"]}, {"is_direct", false}});
    // The refused attempt must leave the delegation running, because the same id is collected
    // further down.
    EXPECT_EQ(player.Refusal("clear_player_delegate",
                             {{"player_delegate_id", prms["player_delegate_id"]}, {"is_direct", true}}),
              "ERROR_DELEGATE_IMPOSSIBLE_CLEAR");  // no pet allows it

    Clock::Advance(10 * kMinuteSeconds);
    const int dia = player.Info().dia;
    const Json answer = player.Call("clear_player_delegate",
                                    {{"player_delegate_id", prms["player_delegate_id"]}, {"is_direct", false}});
    // The lambda returns a copy of the table row, so the values can be compared after Read has
    // ended.
    const DelegateData area = player.Read([](Context& context) { return *context.tables.Get<DelegateData>("1"); });
    EXPECT_EQ(player.Info().dia, dia + area.dia);
    EXPECT_EQ(answer["player_delegate"]["delegate_id"].AsString(), "1");
    EXPECT_EQ(answer["player_delegate_wave"]["wave"].AsInt(), 2);
    EXPECT_EQ(answer["get_exp"].AsInt(), area.exp);
    EXPECT_THAT(answer["reward"].Size(), 4u);  // dia, coupons, stone and chips
    EXPECT_EQ(player.Rows<PlayerCharacterData>()[0]->join_delegate_id, "");
    // Read passes the arguments after the function on to it, behind the context.
    EXPECT_EQ(player.Read(GoalValue, E::GoalType::DELEGATE, "COUNT"), 1);

    const Json fresh = RecordOf("1");
    // Collecting retires the old id. The new record is idle, so trying to clear it is refused like
    // one that has not finished.
    EXPECT_NE(fresh["id"], prms["player_delegate_id"]);
    EXPECT_EQ(fresh["start_datetime"].AsString(), "");
    EXPECT_EQ(player.Refusal("clear_player_delegate", {{"player_delegate_id", fresh["id"]}, {"is_direct", false}}),
              "ERROR_DELEGATE_IMPOSSIBLE_CLEAR");
}

TEST_F(Delegation, ThePetOfDelegationsFinishesSomeAtOnceEachDay) {
    player.Edit([](Context& context) {
        // The preset points at the id of the pet's row, "rabbit", and not at the kind of pet,
        // "pet_rabbit".
        context.rows.Put(PlayerPetData{.id = "rabbit", .pet_id = "pet_rabbit", .grade = 1});
        context.rows.Put(PlayerPetPresetData{
            .id = "preset", .num = static_cast<int>(E::PetPresetType::Delegate), .pet_id = "rabbit"});
    });
    // A rabbit of grade 1 allows two.
    const std::vector<std::string> heroes = HeroIds(3);
    // Areas 1 to 3 get one hero each. The first two finish at once; the third start succeeds too,
    // but its direct finish is over the allowance and does not raise the count of 2.
    for (size_t i = 0; i < heroes.size(); ++i) {
        const Json record = Send(std::to_string(i + 1), {heroes[i]})["send_player_delegate"]["player_delegate"];
        EXPECT_EQ(player.Refusal("clear_player_delegate", {{"player_delegate_id", record["id"]}, {"is_direct", true}}),
                  i < 2 ? "" : "ERROR_DELEGATE_IMPOSSIBLE_CLEAR")
            << i;
    }
    EXPECT_EQ(player.Call("get_player_delegate")["player_account_info"]["direct_delegate_count"].AsInt(), 2);
    // A full 24 hours always ends on the next calendar day, whatever the time at which the test
    // runs.
    Clock::Advance(24 * 3600);
    EXPECT_EQ(player.Call("get_player_delegate")["player_account_info"]["direct_delegate_count"].AsInt(), 0);
}

TEST_F(Delegation, TheDailyLimitCountsStartsAndANewDayResetsIt) {
    player.AddTableRow(GlobalSettingData{"delegate_day_limit", "1"});
    const std::vector<std::string> heroes = HeroIds(2);
    // The first team is never collected, so the limit of 1 is used up by the start alone. The
    // second request names another hero and another area, which leaves the daily count as the
    // reason for its refusal.
    EXPECT_EQ(Send("1", {heroes[0]})["error_code"].AsString(), "");
    EXPECT_EQ(Send("2", {heroes[1]})["error_code"].AsString(), "ERROR_DELEGATE_OVER_DAILY_COUNT");
    Clock::Advance(24 * 3600);
    EXPECT_EQ(Send("2", {heroes[1]})["error_code"].AsString(), "");
}

}  // namespace
}  // namespace asteron::server
