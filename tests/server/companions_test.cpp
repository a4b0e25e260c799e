/*
 * Drives the pet and card actions through a test player, checking what refused steps answer and
 * what accepted ones leave behind. GiveCard puts cards straight into the player's rows for the
 * actions to work on. Within a test the order of calls matters, because levels, copies and claims
 * carry over from one step to the next.
 */
#include "core/schema/rows/cards.h"
#include "core/schema/rows/pets.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

// Returns the key of the granted row, which the tests pass on as card_id.
std::string GiveCard(TestPlayer& player, const std::string& cardId, int count, int enchantLevel) {
    return player.Read([&](Context& context) {
        const std::string rowId = Grant(context, E::ItemType::card, cardId, count).front().item_key;
        context.rows.Find<PlayerCharacterCardData>(rowId)->enchant_level = enchantLevel;
        return rowId;
    });
}

TEST(Pets, RefuseStepsThatAreNotDueOrNotPaid) {
    TestPlayer player(AccountKind::Late);
    const auto refusal = [&](const char* action, const char* pet, int track, int count = 1) {
        return player.Refusal(action,
                              {{"pet_id", pet}, {"stat_index", track}, {"incre_lv", count}, {"use_count", count}});
    };
    EXPECT_NE(player.Refusal("unlock_pet", {{"pet_id", "pet_dog"}}), "") << "owned already";
    EXPECT_NE(refusal("level_up_pet", "pet_crow", 0), "") << "not owned";
    // Together with the accepted call below this marks the edge: 20 levels pass, 21 do not.
    EXPECT_NE(refusal("level_up_pet", "pet_dog", 0, 21), "") << "beyond the cap";
    EXPECT_EQ(refusal("level_up_pet", "pet_dog", 5), "ERROR_NOT_ENOUGH_RESOURCE");
    EXPECT_NE(refusal("use_marble", "pet_dog", 2), "") << "a track without marbles";
    EXPECT_NE(refusal("grade_up_pet", "pet_dog", 0), "") << "below the cap";

    const BigInteger gold = player.Info().gold;
    const Json grown = player.Call("level_up_pet", {{"pet_id", "pet_dog"}, {"stat_index", 0}, {"incre_lv", 20}});
    EXPECT_EQ(gold - player.Info().gold, grown["use_gold"].AsBigInteger());
    EXPECT_NE(refusal("compose_pet_piece", "pet_dog", 0), "") << "before the grade up";
    // Accepted only now that track 0 has its 20 levels; the same call was refused above.
    EXPECT_EQ(refusal("grade_up_pet", "pet_dog", 0), "");
    EXPECT_NE(refusal("grade_up_pet", "pet_dog", 0), "") << "a second star for one track";
}

TEST(Cards, CombineAllFeedsTheNextCardAndAnswersEachOnce) {
    TestPlayer player;
    player.Reach(26);
    // Eleven copies give two of card 2, at five each, and leave one. With the four granted next
    // that makes six, which give one of the following card and leave one: three rows, each with a
    // count of 1.
    GiveCard(player, "1", 11, 5);
    GiveCard(player, "2", 4, 5);

    const Json rows = player.Call("card_combine_all", {{"char_name", "RiZuru_"}});

    ASSERT_EQ(rows.Size(), 3u);
    for (const Json& row : rows.Items()) {
        EXPECT_EQ(row["count"].AsInt(), 1) << row;
    }
    EXPECT_EQ(player.Refusal("card_combine_all", {{"char_name", "RiZuru_"}}), "ERROR_CARD_COMBINE_NOT_ENOUGH_COUNT");
}

TEST(Cards, NeverSpendTheLastCopyAndPayACollectionOnce) {
    TestPlayer player;
    player.Reach(26);
    const auto claim = [&] { return player.Refusal("card_collection_reward", {{"collection_id", "RiZuru_C"}}); };
    EXPECT_EQ(player.Refusal("card_enchant", {{"card_id", GiveCard(player, "1", 1, 0)}}),
              "ERROR_CARD_NOT_ENOUGH_CONDITION");
    // Five copies are one short, since a combine spends five and one has to stay.
    EXPECT_EQ(player.Refusal("card_combine", {{"card_id", GiveCard(player, "2", 5, 5)}}),
              "ERROR_CARD_COMBINE_NOT_ENOUGH_COUNT");
    EXPECT_EQ(claim(), "ERROR_CARD_COLLECTION_NOT_ENOUGH");

    // The sixth copy lets the combine through, after which the collection can be claimed, once.
    player.Call("card_combine", {{"card_id", GiveCard(player, "2", 1, 5)}});
    EXPECT_EQ(claim(), "");
    EXPECT_EQ(claim(), "ERROR_CARD_COLLECTION_ALREADY_RECIEVE_REWARD");
}

}  // namespace
}  // namespace asteron::server
