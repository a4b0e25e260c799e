/*
 * Checks the shared functions that grant, pay and count items, and the mail that carries them to
 * another account. Most of the work runs inside Edit, on the Context of a new player, without a
 * request in between. Grant reports what was given as Drops, and Pay throws a Refusal when the
 * item cannot be taken.
 */
#include "server/shared/items.h"

#include <climits>

#include "core/schema/rows/cards.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/quests.h"
#include "server/shared/goals.h"
#include "server/shared/mail.h"
#include "server/shared/progress.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

using Kind = E::ItemType;

TEST(Items, EveryCountedKindIsGrantedIntoOneStackAndPaidFromIt) {
    TestPlayer().Edit([](Context& context) {
        const std::pair<Kind, std::string> items[] = {
            {Kind::currency, "skein"}, {Kind::currency, "dice"}, {Kind::collect_event, "x"}, {Kind::gacha_coupon, "x"},
            {Kind::chip, "x"},         {Kind::stone, "x"},       {Kind::pet_marble, "x"},    {Kind::pet_piece, "x"},
            {Kind::equip, "x"},        {Kind::relic, "x"},       {Kind::card, "x"},
        };
        for (const auto& [kind, value] : items) {
            SCOPED_TRACE(static_cast<int>(kind));
            // Nothing is held yet, so even one piece is refused.
            EXPECT_THROW(Pay(context, kind, value, 1), Refusal);
            const Drops first = Grant(context, kind, value, 2);
            // The same key for both grants means one stack, which now holds 2 + 3 = 5.
            EXPECT_EQ(Grant(context, kind, value, 3).at(0).item_key, first.at(0).item_key);
            // Six is one too many, and a negative amount is refused as it would otherwise add
            // items. Paying 4 of the 5 then leaves 1.
            EXPECT_THROW(Pay(context, kind, value, 6), Refusal);
            EXPECT_THROW(Pay(context, kind, value, -1), Refusal);
            Pay(context, kind, value, 4);
            EXPECT_EQ(Held(context, kind, value), 1);
        }
        EXPECT_THROW(Pay(context, Kind::iap, "x", 0), Refusal);
    });
}

TEST(Items, FirstCopiesFollowTheClientsRules) {
    TestPlayer().Edit([](Context& context) {
        const Drops sword = Grant(context, Kind::character_equip, "Sword", 3);
        // The first of the three swords is the equipment itself, so the row counts two spare
        // copies while the drop reports all three.
        EXPECT_EQ(context.rows.Find<PlayerCharEquipData>(sword.at(0).item_key)->count, 2);
        EXPECT_EQ(sword.at(0).reward_amount, 3);

        Grant(context, Kind::card, "x", 2);
        Grant(context, Kind::card, "x", 5);
        // Seven copies were granted, but the goal stands at 2, so it does not count copies.
        EXPECT_EQ(GoalValue(context, E::GoalType::CARD, "x"), 2);

        Grant(context, Kind::hero, "102");
        Grant(context, Kind::hero, "1000");
        // The account starts with a hero, so two rows after two grants mean that one of them added
        // no row.
        EXPECT_EQ(context.rows.All<PlayerCharacterData>().size(), 2u);
        EXPECT_EQ(GoalValue(context, E::GoalType::COLLECT_CHARACTER), 2);

        Grant(context, "dia", BigInteger::Pow(10, 12));
        // A trillion does not fit into an int, so the balance stops at the largest value instead
        // of wrapping round.
        EXPECT_EQ(context.Info().dia, INT_MAX);
    });
}

TEST(Items, RandomBoxesOpenByTheirOdds) {
    TestPlayer player;
    // The odds are weights with a sum of 4, so dia should come up in 3 of 4 draws, about 750 of
    // 1000. The margin of 50 is more than three standard deviations. The entries with zero odds
    // stand first and last, where a draw at the edge of the range could hit them.
    for (const auto& [currency, prob] : {std::pair{"gold", 0.0f}, {"dia", 3.0f}, {"dice", 1.0f}, {"skein", 0.0f}}) {
        player.AddTableRow(RandomBoxProbData{"test_box", Kind::currency, currency, 1, prob, currency});
    }
    player.Edit([](Context& context) { EXPECT_EQ(Grant(context, Kind::randombox, "test_box", 1000).size(), 1000u); });
    EXPECT_NEAR(player.Info().dia, 750, 50);
    EXPECT_EQ(player.Info().dia + player.Info().dice, 1000);
}

TEST(Mail, ReachesAnotherAccountAndGrantsNothingYet) {
    TestPlayer sender;
    TestPlayer receiver(sender.server, "receiver");
    sender.Edit([](Context& context) { SendMail(context.Other("receiver"), "test_gift", {Kind::currency, "dia", 7}); });

    const auto mail = receiver.Rows<PlayerMailData>().back();
    EXPECT_EQ(mail->item_type, "currency");
    EXPECT_EQ(mail->item_amount, 7);
    // The gift waits in the mail, and the balance has not changed.
    EXPECT_EQ(receiver.Info().dia, 0);
    EXPECT_THROW(sender.Edit([](Context& context) { context.Other("nobody"); }), Refusal);
}

}  // namespace
}  // namespace asteron::server
