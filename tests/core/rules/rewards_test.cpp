/*
 * Follows rewards from a list of drops into the player's rows and account, and costs back out of
 * them. GetDrops treats an entry by its item type, changes a row or an account field and announces
 * the outcome through RuleEvents. The fixture turns those events into lines of text, so a test can
 * compare both what changed and in which order it was announced. Callbacks in Rules::Sources()
 * supply values from elsewhere, such as goal progress and event coins.
 */
#include "core/rules/rewards.h"

#include "base/json.h"
#include "core/rules/wallet.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/pets.h"
#include "tests/core/rules/rules_fixture.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using namespace CommonUtil;
using enum E::ItemType;
using testing::ElementsAre;
using testing::IsEmpty;

class Rewards : public RulesTest {
protected:
    // The handlers capture this, so none of them may be called once the fixture is destroyed.
    Rewards() {
        RuleEvents& events = Rules::Events();
        events.goalAdvanced.Add([this](E::GoalType goal, const std::string& key, int amount) {
            heard.push_back(fmt::format("{} {} +{}", EnumName(goal), key, amount));
        });
        events.equipNoticesChanged.Add([this] { heard.push_back("equip dots"); });
        events.gachaNoticesChanged.Add([this] { heard.push_back("gacha dots"); });
        events.heroStatsChanged.Add([this] { heard.push_back("stats"); });
        events.equipGained.Add([this](const std::string& id) { heard.push_back("new equip " + id); });
        events.characterEquipGained.Add([this](const std::string& id) { heard.push_back("new exclusive " + id); });
        events.relicGained.Add([this](const std::string& id) { heard.push_back("new relic " + id); });
        events.cardGained.Add([this](const Row<PlayerCharacterCardData>& row, bool isNew) {
            heard.push_back((isNew ? "new card " : "known card ") + row->card_id);
        });
        events.toastWanted.Add([this](const std::string& text) { heard.push_back(text); });
    }

    // Lines are appended as the events fire, so their order is part of what the tests expect.
    std::vector<std::string> heard;
};

TEST_F(Rewards, BigCurrenciesArriveInFullAndSmallOnesStopAtTheirMaximum) {
    const BigInteger huge = BigInteger::Pow(10, 40);
    for (const char* key : {"gold", "equip_coin", "albacoin", "skein", "ample_syringe"}) {
        // The extra 1 shows that the sum is exact; a double would lose it next to 10^40.
        GetDrops({{currency, key, huge}, {currency, key, 1}});
        EXPECT_EQ(GetCurrencyAmount(*account, key), huge + 1) << key;
    }
    for (const char* key :
         {"dia", "potion_heal", "pvp_ticket", "tower_ticket", "h_coin", "mileage", "dice", "guild_point"}) {
        GetDrops({{currency, key, 5}});
        EXPECT_EQ(GetCurrencyAmount(*account, key), 5) << key;
        // 5 + INT_MAX does not fit an int, so the sum has to be capped before it is stored.
        GetDrops({{currency, key, INT_MAX}});
        EXPECT_EQ(GetCurrencyAmount(*account, key), INT_MAX) << key;
    }
    // The account has a level, but it is no currency, and a randombox entry does not pay out what
    // its key names. Neither entry may change the account.
    GetDrops({{currency, "level", 5}, {randombox, "gold", 5}});
    EXPECT_EQ(account->level, 1);
    EXPECT_EQ(account->gold, huge + 1);
}

TEST_F(Rewards, TheFirstCopyMakesARowAndLaterOnesCountUp) {
    for (const E::ItemType type :
         {chip, stone, pet_marble, pet_piece, equip, character_equip, relic, gacha_coupon, card}) {
        // Both copies come in one call, so the second has to find the row the first has just made.
        // The id of the second copy is dropped.
        GetDrops({{type, "x", 3, "first"}, {type, "x", 4, "second"}});
    }
    // Chips, stones and pet items are found under the item id, while equipment, relics and cards
    // are found under the row id that came with the first drop.
    EXPECT_EQ(GetRow<PlayerChipData>("x")->id, "first");
    EXPECT_EQ(GetRow<PlayerChipData>("x")->count, 7);
    EXPECT_EQ(GetRow<PlayerStoneData>("x")->count, 7);
    EXPECT_EQ(GetRow<PlayerPetMarbleData>("x")->count, 7);
    EXPECT_EQ(GetRow<PlayerPetPieceData>("x")->count, 7);
    EXPECT_EQ(GetRow<PlayerEquipData>("first")->count, 7);
    // Exclusive equipment leaves the first copy out of its count: 3 − 1 + 4 = 6.
    EXPECT_EQ(GetRow<PlayerCharEquipData>("first")->count, 6);
    EXPECT_EQ(GetRow<PlayerRelicData>("first")->count, 7);
    EXPECT_EQ(GetRow<PlayerCharacterCardData>("first")->count, 7);
    EXPECT_EQ(account->coupon.at(0).count, 7);
    // The second card copy raises the count but brings no further card, goal or stats event.
    EXPECT_THAT(heard, ElementsAre("new equip x", "new exclusive x", "equip dots", "new relic x", "gacha dots",
                                   "gacha dots", "new card x", "CARD x +3", "stats"));
}

TEST_F(Rewards, ProvisionalEquipmentTakesTheServersIdAndACardOnceHeldIsNotNew) {
    PutRow(EquipData{.id = "best", .grade = "UUU"});
    const auto owned = PutRow(PlayerEquipData{.id = "temp7", .equip_id = "best", .count = 1});
    // A goal value of 1 says the card was collected before, so it is announced as known although
    // no row is held.
    Rules::Sources().goalValue = [](E::GoalType, const std::string&) { return 1; };

    // The ids c and C mean the same card: the second drop finds the row of the first and announces
    // nothing.
    GetDrops({{equip, "best", 1, "42"}, {card, "c", 1, "43"}, {card, "C", 1, "44"}, {ITEM_PASS_DROP, "pass", 2}});

    // The provisional row is changed in place, so the handle taken before the drop sees the new id
    // and count.
    EXPECT_EQ(owned->id, "42");
    EXPECT_EQ(owned->count, 2);
    EXPECT_THAT(heard, ElementsAre("equip dots", "known card c", "CARD c +1", "stats", "ITEM_PASS_DROP pass +2"));
}

TEST_F(Rewards, HeroesAndCostumesAreOwnedOnce) {
    PutRow(CharacterData{.id = "1301", .anim_controller_name = "Raru_2"});
    PutRow(CharacterData{.id = "500", .anim_controller_name = "DoVo_1"});
    PutRow(Costume{.id = "DoVo_4", .controller_name = "DoVo_"});
    GetDrops({{hero, "900", 1, "a"}, {hero, "1301", 1, "b"}});
    EXPECT_THAT(heard, IsEmpty());

    // The hero advances two goals, the total and the one for its id. The second costume drop finds
    // the costume owned and adds no second notice.
    GetDrops({{hero, "500", 1, "c"}, {costume, "DoVo_4", 1, "d"}, {costume, "DoVo_4", 1, "e"}});

    EXPECT_EQ(AllRows<PlayerCharacterData>().size(), 4u);
    EXPECT_EQ(GetRow<PlayerCharacterData>("c")->level, 1);
    EXPECT_EQ(GetRow<PlayerCostumeData>("d")->char_name, "DoVo_");
    EXPECT_THAT(heard, ElementsAre("COLLECT_CHARACTER COUNT +1", "COLLECT_CHARACTER 500 +1", "equip dots"));
}

TEST_F(Rewards, ExperienceRaisesTheLevelButNeverLowersIt) {
    for (int level = 1; level <= 4; ++level) {
        // The third field is the total experience at which a level starts: 0, 10, 20 and 30. So 25
        // reaches level 3.
        PutRow(PlayerLevelData{std::to_string(level), 10, 10 * (level - 1)});
    }
    GetExp(25);
    EXPECT_EQ(account->level, 3);
    account->level = 9;
    // The total of 35 stands for level 4, below the 9 set by hand, so the level stays and no goal
    // event follows.
    GetExp(10);
    EXPECT_EQ(account->level, 9);
    EXPECT_THAT(heard, ElementsAre("PLAYER_STATUS LEVEL +2"));
}

TEST_F(Rewards, APurchaseAnswerChangesOnlyTheKeysItHas) {
    account->mileage = 8;
    // An amount may arrive as text, like dia here. Gold is in the answer too and yet stays 0, so
    // this path does not take it over, and the nested jump object ends up in a row of its own.
    ReadPlayerInfo(
        Json::Parse(R"({"dia": "30", "ad_remove": true, "gold": 9, "jump": {"pid": "me", "jump_chars": ["100"]}})"));
    EXPECT_EQ(account->dia, 30);
    EXPECT_TRUE(account->ad_remove);
    EXPECT_EQ(account->mileage, 8);
    EXPECT_EQ(account->gold, 0);
    EXPECT_THAT(GetRow<PlayerJumpTicketData>("me")->jump_chars, ElementsAre("100"));
    // A value of the wrong shape throws and is not skipped like a missing key.
    EXPECT_ANY_THROW(ReadPlayerInfo(Json::Parse(R"({"dia": [1]})")));
}

TEST_F(Rewards, OnlyAKnownShortfallRefusesACost) {
    const LogCapture log;
    PutRow(CurrencyData{.id = "gold"});
    PutRow(CurrencyData{.id = "no_field"});
    account->gold = 99;
    Rules::Sources().collectEventCoins = [] { return 5; };

    EXPECT_TRUE(IsEnoughMoney(currency, "gold", 99));
    EXPECT_TRUE(IsEnoughMoney(collect_event, "", 5));
    // Where the amount held cannot be looked up, the cost passes: a currency without an account
    // field, one without a row, and iap, which passes at 100 although there is just 99 gold.
    EXPECT_TRUE(IsEnoughMoney(currency, "no_field", 1));
    EXPECT_TRUE(IsEnoughMoney(currency, "no_row", 1));
    EXPECT_TRUE(IsEnoughMoney(iap, "gold", 100));
    // The calls above log this line once between them, although several of them pass without a
    // known amount.
    EXPECT_EQ(log.Count("Exception Error..!!"), 1);
    // A refusal also asks for a toast, which accounts for the two lines heard.
    EXPECT_FALSE(IsEnoughMoney(currency, "gold", 100));
    EXPECT_FALSE(IsEnoughMoney(collect_event, "", 6));
    EXPECT_THAT(heard, ElementsAre("noti_need_more_goods", "noti_need_more_goods"));
}

TEST_F(Rewards, StonesFollowTheRelicAndNeverGoBelowZero) {
    EXPECT_EQ(GetUseStoneTIDByRelicType("fire", "nature"), "1");
    // A relic for all attributes takes its stone from the second argument; an unknown relic
    // attribute gives an empty id.
    EXPECT_EQ(GetUseStoneTIDByRelicType("all", "nature"), "2");
    EXPECT_EQ(GetUseStoneTIDByRelicType("light", "nature"), "");
    PutRow(StoneData{.id = water});
    // With no stone row of the player's to take from, nothing is spent and the call says so.
    EXPECT_FALSE(UsePlayerStone(water, 1));
    GetDrops({{stone, water, 5, "s"}});
    EXPECT_TRUE(UsePlayerStone(water, 2));
    EXPECT_EQ(GetPlayerStoneCount(water), 3);
    // Asking for 9 with 3 left succeeds and empties the stock. True therefore does not prove that
    // the full amount was there; a caller who needs that has to compare the count first.
    EXPECT_TRUE(UsePlayerStone(water, 9));
    EXPECT_EQ(GetPlayerStoneCount(water), 0);
}

}  // namespace
}  // namespace asteron
