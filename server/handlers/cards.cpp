// Buff cards: levels for chips, enchant levels for spare copies, combines, and the collections' rewards.

#include "core/schema/rows/cards.h"

#include <algorithm>

#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

using OwnedCard = Row<PlayerCharacterCardData>;

// Copies used up by one combine. The callers keep one more back, so the card itself stays owned.
constexpr int kCombineCopies = 5;

// Takes the id of the player's row, which is what requests send as "card_id". FindCard takes the
// id from the card table instead, and answers null where this one raises an error.
OwnedCard RequireCard(Context& context, const std::string& rowId) {
    return Require(context.rows.Find<PlayerCharacterCardData>(rowId), "ERROR_CARD_NOT_EXIST");
}

OwnedCard FindCard(Context& context, const std::string& cardId) {
    return context.rows.FindBy(&PlayerCharacterCardData::card_id, cardId);
}

Row<CharacterCardData> CardOf(Context& context, const OwnedCard& owned) {
    return context.tables.Get<CharacterCardData>(owned->card_id);
}

// Zero once the card is fully enchanted. Enchanting needs it above zero and combining needs it
// used up, so a card is open to only one of the two at a time.
int EnchantLevelsLeft(Context& context, const OwnedCard& owned) {
    return CardOf(context, owned)->max_enchant_level - owned->enchant_level;
}

Json LevelUp(Context& context, const Params& prms) {
    const OwnedCard owned = RequireCard(context, prms.Text("card_id"));
    const auto card = CardOf(context, owned);
    const int levels = prms.Int("count", 1);
    // Compares with the levels still open: at level 48 of 50, a count of 2 passes and 3 is
    // refused.
    Require(levels <= card->max_level - owned->level, "ERROR_CARD_ALREADY_MAX");
    // The price depends on the level before the upgrade, so it has to be paid before the level is
    // raised.
    Pay(context, E::ItemType::chip, card->chip_id, card->LevelUpPrice(owned->level, levels));
    owned->level += levels;
    // Counts levels, not requests: one request for 10 levels adds 10.
    AddGoal(context, E::GoalType::CARD_LEVEL_UPGRADE, "COUNT", levels);
    context.beside.Set("player_account_info", context.AccountInfoWith<PlayerChipData>("chip"));
    return Json::Object({{"player_card_info", ToJson(owned)}});
}

/// A spare copy for each level, up to `mostLevels`.
OwnedCard EnchantCard(Context& context, const std::string& rowId, int mostLevels) {
    const OwnedCard owned = RequireCard(context, rowId);
    Require(EnchantLevelsLeft(context, owned) > 0, "ERROR_CARD_ALREADY_MAX");
    // The last copy is the card itself and cannot be spent.
    Require(owned->count > 1, "ERROR_CARD_NOT_ENOUGH_CONDITION");
    // The smallest of the three limits wins. With 5 levels left and 3 copies, EnchantAll gains 2
    // levels and leaves 1 copy. The checks above keep the last two limits at 1 or more.
    const int levels = std::min({mostLevels, EnchantLevelsLeft(context, owned), owned->count - 1});
    owned->enchant_level += levels;
    owned->count -= levels;
    return owned;
}

Json Enchant(Context& context, const Params& prms) {
    return Json::Object({{"player_card_info", ToJson(EnchantCard(context, prms.Text("card_id"), 1))}});
}

Json EnchantAll(Context& context, const Params& prms) {
    std::vector<OwnedCard> enchanted;
    for (const std::string& rowId : prms.Get<std::vector<std::string>>("card_ids")) {
        // With no limit of its own, each card goes on until its levels or spare copies run out. A
        // row listed twice therefore fails the second time, with one of the errors in EnchantCard.
        enchanted.push_back(EnchantCard(context, rowId, std::numeric_limits<int>::max()));
    }
    return Json::Object({{"player_card_info", ToJson(enchanted)}});
}

/// Answers the produced card.
OwnedCard CombineCard(Context& context, const OwnedCard& spent, int times) {
    const std::string& targetId = CardOf(context, spent)->target_upgrade;
    // Nothing is checked here: callers make sure that more than `times` * 5 copies are there and
    // that the card has a target.
    spent->count -= times * kCombineCopies;
    // A grant counts only a card's first copies toward its goal.
    if (FindCard(context, targetId)) {
        // This has to be decided before the grant, since afterwards the card is always found. For
        // a card not owned yet, the grant does the counting, and adding here too would count it
        // twice.
        AddGoal(context, E::GoalType::CARD, targetId, times);
    }
    Grant(context, E::ItemType::card, targetId, times);
    // Looked up again because the grant may just have created the row.
    return FindCard(context, targetId);
}

Json Combine(Context& context, const Params& prms) {
    const OwnedCard spent = RequireCard(context, prms.Text("card_id"));
    Require(!CardOf(context, spent)->target_upgrade.empty(), "ERROR_CARD_ALREADY_MAX");
    Require(EnchantLevelsLeft(context, spent) <= 0, "ERROR_CARD_COMBINE_NOT_ENOUGH_ENCHANT_LEVEL");
    // Six copies are the least: five are spent and one stays.
    Require(spent->count > kCombineCopies, "ERROR_CARD_COMBINE_NOT_ENOUGH_COUNT");
    const OwnedCard produced = CombineCard(context, spent, 1);
    return ToJson(std::vector{spent, produced});
}

/// From the lowest card up, so that what one combine makes can feed the next.
Json CombineAll(Context& context, const Params& prms) {
    const std::string hero = prms.Text("char_name");
    std::vector<OwnedCard> changed;
    for (const auto& card : context.tables.Where<CharacterCardData>(
             [&](const auto& row) { return row.controller_name == hero && !row.target_upgrade.empty(); })) {
        const OwnedCard spent = FindCard(context, card->id);
        // Cards that cannot be combined are passed over here, where Combine would raise an error.
        // More than five copies also means at least one combine below.
        if (!spent || EnchantLevelsLeft(context, spent) > 0 || spent->count <= kCombineCopies) {
            continue;
        }
        // If the previous combine produced this very card, it is already last in the list and is
        // not added again. The answer is written after the loop, so that entry shows the count
        // after both steps.
        if (changed.empty() || changed.back() != spent) {
            changed.push_back(spent);
        }
        // One copy is set aside before dividing: 23 copies give 22 / 5 = 4 combines and leave 3,
        // and 11 give 2 and leave 1.
        changed.push_back(CombineCard(context, spent, (spent->count - 1) / kCombineCopies));
    }
    Require(!changed.empty(), "ERROR_CARD_COMBINE_NOT_ENOUGH_COUNT");
    return ToJson(changed);
}

Json ClaimCollection(Context& context, const Params& prms) {
    const auto collection = Require(context.tables.Find<CharacterCardCollectionData>(prms.Text("collection_id")));
    // The goal under the collection's id marks it as claimed; the AddGoal below sets that mark.
    Require(GoalValue(context, E::GoalType::CARD_COLLECTION, collection->id) == 0,
            "ERROR_CARD_COLLECTION_ALREADY_RECIEVE_REWARD");
    for (const std::string& cardId : collection->card_ids) {
        // Asks the goal count of each card, not the player's rows, so CombineCard and Grant have
        // to keep that count right.
        Require(GoalValue(context, E::GoalType::CARD, cardId) > 0, "ERROR_CARD_COLLECTION_NOT_ENOUGH");
    }
    AddGoal(context, E::GoalType::CARD_COLLECTION, collection->id);
    return Json::Object({{"rewards", ToJson(GrantReward(context, *collection))}});
}

/// The main hero's first two cards, with the copies and chips to reach the third and so a collection.
void StockSample(Context& context, const Sample& sample) {
    constexpr int kCopiesOfFirst = 23;
    constexpr int kCopiesOfSecond = 9;
    constexpr int kChips = 500;
    // Every kind of sample but the rival gets these.
    if (sample.kind != Sample::Kind::Rival) {
        const auto first = context.tables.Get<CharacterCardData>("1");
        Grant(context, E::ItemType::card, first->id, kCopiesOfFirst);
        // The second card and the chips are found through the first card's row, so only the id "1"
        // is fixed here.
        Grant(context, E::ItemType::card, first->target_upgrade, kCopiesOfSecond);
        Grant(context, E::ItemType::chip, first->chip_id, kChips);
    }
}

const Feature kCards =
    Feature()
        .Rows<PlayerCharacterCardData>()
        .GuardedBy(Unlocked(UnLockType::Stage100025_BuffCard))
        .Action("card_level_up", LevelUp)
        .Action("card_enchant", Enchant)
        .Action("card_enchant_all", EnchantAll)
        .Action("card_combine", Combine)
        .Action("card_combine_all", CombineAll)
        .Action("card_collection_reward", ClaimCollection)
        .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server
