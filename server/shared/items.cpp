/*
 * Pays and grants through one function, ChangeStock, which adds a signed change to wherever a kind
 * keeps its count: a field of the player info, the event coins, the coupons or a stacked row. Held
 * passes 0 to read, Pay checks with Held and then passes the negative price, and Grant passes the
 * amount. Grant first looks for a granter registered by a feature, then opens random boxes, and
 * leaves the rest to Give, which also handles kinds without a count, such as heroes. The drops it
 * returns name the row that was changed.
 */
#include "server/shared/items.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/enum_names.h"
#include "base/strings.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "server/shared/goals.h"
#include "server/shared/odds.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

using Kind = E::ItemType;

constexpr std::string_view kEventCoinsKey = "event_coins";

const std::map<std::string_view, BigInteger PlayerInfoData::*> kBigCurrencies = {
    {"gold", &PlayerInfoData::gold},
    {"albacoin", &PlayerInfoData::albacoin},
    {"equip_coin", &PlayerInfoData::equip_coin},
    {"ample_syringe", &PlayerInfoData::ample_syringe},
    {"skein", &PlayerInfoData::skein},
};

// These fields are plain ints, so their changes go through AddTo, unlike the big integers above.
const std::map<std::string_view, int PlayerInfoData::*> kSmallCurrencies = {
    {"dia", &PlayerInfoData::dia},
    {"potion_heal", &PlayerInfoData::potion_heal},
    {"pvp_ticket", &PlayerInfoData::pvp_ticket},
    {"tower_ticket", &PlayerInfoData::tower_ticket},
    {"dungeon_ticket", &PlayerInfoData::dungeon_ticket},
    {"h_coin", &PlayerInfoData::h_coin},
    {"mileage", &PlayerInfoData::mileage},
    {"dice", &PlayerInfoData::dice},
    {"guild_point", &PlayerInfoData::guild_point},
};

/// A number of one item after a change, and the id of the row that holds it.
struct Stock {
    // What is left after the change, with any limit already applied.
    BigInteger count;
    // Empty for currencies and event coins, which have no row of their own.
    std::string rowId;
    bool isNewRow = false;
};

/// 32-bit counts stop at their maximum.
int AddTo(int& count, const BigInteger& change) {
    // Adds before narrowing: 2,147,483,000 + 1,000 would overflow an int, but is summed as a
    // BigInteger and stored as 2,147,483,647.
    return count = (change + count).ToInt();
}

Stock ChangeCurrency(PlayerInfoData& info, const std::string& currency, const BigInteger& change) {
    if (const auto big = kBigCurrencies.find(currency); big != kBigCurrencies.end()) {
        return {info.*big->second += change};
    }
    if (const auto small = kSmallCurrencies.find(currency); small != kSmallCurrencies.end()) {
        return {AddTo(info.*small->second, change)};
    }
    // An unknown currency throws instead of refusing, even when it is only read.
    throw std::invalid_argument(fmt::format("\"{}\" is no currency", currency));
}

Stock ChangeEventCoins(Context& context, const std::string& eventId, const BigInteger& change) {
    Json& coins = context.State<Json>(kEventCoinsKey)[eventId];
    coins = coins.AsBigInteger() + change;
    return {coins.AsBigInteger()};
}

Stock ChangeCoupons(Context& context, const std::string& couponId, const BigInteger& change) {
    auto& coupons = context.Info().coupon;
    auto coupon = std::ranges::find(coupons, couponId, &PlayerInfoData::PlayerCouponData::coupon_id);
    if (coupon == coupons.end()) {
        // Reading or paying a coupon that the account lacks reports 0 and leaves no empty entry
        // behind.
        if (change <= 0) {
            return {};
        }
        // The iterator is taken from insert because growing the vector invalidates the old one.
        coupon = coupons.insert(coupons.end(), {context.NewId(), couponId});
    }
    return {AddTo(coupon->count, change), coupon->id};
}

/// `first` is the row as it starts, but for its ids.
template <class T>
Stock ChangeStack(Context& context, std::string T::* itemId, const std::string& value, const BigInteger& change,
                  T first = {}) {
    // Ids match whatever their case, so an item spelled differently in two tables still lands on
    // one row.
    Row<T> row = context.rows.FindIf<T>([&](const T& owned) { return EqualsIgnoreCase(owned.*itemId, value); });
    // Noted now, because `row` is filled below and could no longer tell.
    const bool isNewRow = !row;
    if (isNewRow) {
        if (change <= 0) {
            return {};
        }
        first.id = context.NewId();
        first.*itemId = value;
        row = context.rows.Put(std::move(first));
    }
    // A row that falls to 0 is kept. A later grant finds it again with its id and other fields,
    // and does not count as new.
    return {AddTo(row->count, change), row->id, isNewRow};
}

/// None for a kind that is not counted. A change of 0 only reads.
std::optional<Stock> ChangeStock(Context& context, Kind kind, const std::string& value, const BigInteger& change) {
    switch (kind) {
        case Kind::currency:
            return ChangeCurrency(context.Info(), value, change);
        case Kind::collect_event:
            return ChangeEventCoins(context, value, change);
        case Kind::gacha_coupon:
            return ChangeCoupons(context, value, change);
        case Kind::chip:
            return ChangeStack(context, &PlayerChipData::chip_id, value, change);
        case Kind::stone:
            return ChangeStack(context, &PlayerStoneData::stone_id, value, change);
        case Kind::pet_marble:
            return ChangeStack(context, &PlayerPetMarbleData::marble_id, value, change, {.pid = context.pid});
        case Kind::pet_piece:
            return ChangeStack(context, &PlayerPetPieceData::piece_id, value, change, {.pid = context.pid});
        case Kind::equip:
            return ChangeStack(context, &PlayerEquipData::equip_id, value, change, {.level = 1});
        case Kind::relic:
            return ChangeStack(context, &PlayerRelicData::relic_id, value, change, {.level = 1});
        case Kind::card:
            return ChangeStack(context, &PlayerCharacterCardData::card_id, value, change, {.level = 1});
        // Starting from -1, a first grant of 1 leaves 0 spares and a first grant of 3 leaves 2.
        // Held therefore answers 0 both for a piece without spares and for one not owned.
        case Kind::character_equip:
            // The first copy is the item itself.
            return ChangeStack(context, &PlayerCharEquipData::data_id, value, change, {.grade = 1, .count = -1});
        default:
            return std::nullopt;
    }
}

std::string OwnHero(Context& context, const std::string& dataId) {
    // The search goes by family, so a row found under another data id also counts as owning the
    // hero; it is returned unchanged and no goal rises.
    Row<PlayerCharacterData> hero = FindHeroOfFamily(context, *context.tables.Get<CharacterData>(dataId));
    if (!hero) {
        hero = context.rows.Put(PlayerCharacterData{.id = context.NewId(), .data_id = dataId, .level = 1});
        // Two counters rise, one for heroes in general and one for this hero, and only when the
        // row is new.
        AddGoal(context, E::GoalType::COLLECT_CHARACTER);
        AddGoal(context, E::GoalType::COLLECT_CHARACTER, dataId);
    }
    return hero->id;
}

std::string OwnCostume(Context& context, const std::string& costumeId) {
    // A second copy adds nothing and returns the id of the first.
    if (const auto owned = context.rows.FindBy(&PlayerCostumeData::costume_id, costumeId)) {
        return owned->id;
    }
    const std::string hero = context.tables.Get<Costume>(costumeId)->controller_name;
    return context.rows.Put(PlayerCostumeData{context.NewId(), context.pid, costumeId, hero, 1})->id;
}

std::string OwnPet(Context& context, const std::string& petId) {
    const auto owned = context.rows.Find<PlayerPetData>(petId);
    return (owned ? owned : context.rows.Put(PlayerPetData{.id = context.NewId(), .pet_id = petId}))->id;
}

/// Returns the id of the row that holds the item; empty for kinds without one.
std::string Give(Context& context, Kind kind, const std::string& value, const BigInteger& amount) {
    if (const std::optional<Stock> stock = ChangeStock(context, kind, value, amount)) {
        // The grant that creates the row counts in full: a first grant of 3 adds 3 to the goal,
        // and later copies add none.
        if (kind == Kind::card && stock->isNewRow) {
            AddGoal(context, E::GoalType::CARD, value, amount);
        }
        return stock->rowId;
    }
    // The amount plays no part for a hero, costume or pet: one call adds at most one row.
    switch (kind) {
        case Kind::hero:
            return OwnHero(context, value);
        case Kind::costume:
            return OwnCostume(context, value);
        case Kind::pet:
            return OwnPet(context, value);
        case Kind::ITEM_PASS_DROP:
            // This kind exists only as a goal counter, so there is no row to name.
            AddGoal(context, E::GoalType::ITEM_PASS_DROP, value, amount);
            return {};
        default:
            throw std::logic_error(fmt::format("no feature grants the kind {}", EnumName(kind)));
    }
}

Drops OpenRandomBoxes(Context& context, const std::string& boxId, const BigInteger& count) {
    // The lines are gathered once and serve every draw, so opening many boxes searches the table a
    // single time.
    const auto odds = context.tables.Where<RandomBoxProbData>([&](const auto& line) { return line.key == boxId; });
    Drops drops;
    for (int left = count.ToInt(); left > 0; --left) {
        // Each draw goes through Grant again, so a box found in a box is opened too, and only its
        // contents are reported.
        drops += GrantReward(context, *Draw(context.random, odds));
    }
    return drops;
}

}  // namespace

BigInteger Held(Context& context, Kind kind, const std::string& value) {
    const std::optional<Stock> stock = ChangeStock(context, kind, value, 0);
    // Kinds that ChangeStock does not count, such as heroes and costumes, end here, which keeps
    // Pay from taking them.
    Require(stock.has_value(), "ERROR_SHOP_INVALID_COST_TYPE");
    return stock->count;
}

void Pay(Context& context, Kind kind, const std::string& value, const BigInteger& amount, std::string_view code) {
    // A negative price would pass the check below and then add to the stock: a price of -5 would
    // give 5.
    Require(amount >= 0);
    // Tested before Held, which would refuse `free` as a kind without a count.
    if (kind != Kind::free) {
        // Checked before anything is taken, so a refusal leaves the stock as it was.
        Require(Held(context, kind, value) >= amount, code);
        ChangeStock(context, kind, value, -amount);
    }
}

void Pay(Context& context, const std::string& currency, const BigInteger& amount) {
    Pay(context, Kind::currency, currency, amount);
}

Drops Grant(Context& context, Kind kind, const std::string& value, const BigInteger& amount) {
    Require(amount >= 0);
    // Without this, granting 0 of a hero would still create its row.
    if (amount == 0) {
        return {};
    }
    const auto& granters = Registry::Get().granters;
    // A registered granter comes first, so a feature can also take over a kind that is handled
    // below.
    if (const auto granter = granters.find(kind); granter != granters.end()) {
        return granter->second(context, value, amount);
    }
    if (kind == Kind::randombox) {
        return OpenRandomBoxes(context, value, amount);
    }
    // The drop carries the amount granted, not the new total.
    return {{kind, value, amount, Give(context, kind, value, amount)}};
}

Drops Grant(Context& context, const std::string& currency, const BigInteger& amount) {
    return Grant(context, Kind::currency, currency, amount);
}

Drops Grant(Context& context, const std::vector<S::ItemStruct>& items) {
    Drops drops;
    for (const S::ItemStruct& item : items) {
        drops += Grant(context, item.item_type, item.item_value, item.item_amount);
    }
    return drops;
}

Drops Grant(Context& context, const Drops& rewards) {
    Drops drops;
    for (const S::DropStruct& reward : rewards) {
        // The result can differ from `rewards`: boxes are replaced by their contents, and the row
        // ids are those of this account.
        drops += GrantReward(context, reward);
    }
    return drops;
}

Drops& operator+=(Drops& drops, const Drops& more) {
    // Drops of the same item are not merged: two grants of 100 gold stay two entries, in the order
    // they were given.
    drops.insert(drops.end(), more.begin(), more.end());
    return drops;
}

}  // namespace asteron::server
