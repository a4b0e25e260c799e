/*
 * Books rewards and server updates into the client's own account and rows. GetDrops sends each
 * drop by its type to one handler, which raises the count of a row that is already owned or puts a
 * new one, and then tells the rest of the game through Rules::Events(). GetExp and ReadPlayerInfo
 * change the account directly. In a drop, reward_value names the item in its table, while item_key
 * becomes the id of the player's new row.
 */
#include "core/rules/rewards.h"

#include "core/rules/rule_hooks.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

using Drop = S::DropStruct;

// Currencies by the name that a drop uses, each with the account field it fills. These are held as
// BigInteger; the list below has the plain int ones. A name belongs in one list only, as
// GainCurrency searches both and would pay it twice.
constexpr std::pair<std::string_view, BigInteger PlayerInfoData::*> kBigCurrencies[] = {
    {"gold", &PlayerInfoData::gold},
    {"equip_coin", &PlayerInfoData::equip_coin},
    {"albacoin", &PlayerInfoData::albacoin},
    {"skein", &PlayerInfoData::skein},
    {"ample_syringe", &PlayerInfoData::ample_syringe},
};

constexpr std::pair<std::string_view, int PlayerInfoData::*> kSmallCurrencies[] = {
    {"dia", &PlayerInfoData::dia},
    {"potion_heal", &PlayerInfoData::potion_heal},
    {"pvp_ticket", &PlayerInfoData::pvp_ticket},
    {"tower_ticket", &PlayerInfoData::tower_ticket},
    {"h_coin", &PlayerInfoData::h_coin},
    {"mileage", &PlayerInfoData::mileage},
    {"dice", &PlayerInfoData::dice},
    {"guild_point", &PlayerInfoData::guild_point},
};

constexpr std::string_view kTopEquipGrade = "UUU";
/// Marks the id of a row that the client made before the server had given it one.
constexpr std::string_view kProvisionalId = "temp";

// The sum is made as a BigInteger and turned back into an int once, so the addition itself cannot
// overflow an int.
void AddAmount(int& count, const Drop& drop) {
    count = (drop.reward_amount + count).ToInt();
}

// A name that is in neither list changes nothing.
void GainCurrency(const Drop& drop) {
    PlayerInfoData& account = *PlayerInfo();
    for (const auto& [key, field] : kBigCurrencies) {
        if (key == drop.reward_value) {
            account.*field += drop.reward_amount;
        }
    }
    for (const auto& [key, field] : kSmallCurrencies) {
        if (key == drop.reward_value) {
            AddAmount(account.*field, drop);
        }
    }
}

/// For the kinds whose rows the store keeps under the item's table id.
template <class Stack>
void GainStack(const Drop& drop, std::string Stack::* itemId) {
    // A missing row is put in the store with its ids alone; the amount is then added to the stored
    // row, so new and old stacks share the last line.
    Row<Stack> stack = FindRow<Stack>(drop.reward_value);
    if (!stack) {
        Stack first;
        first.id = drop.item_key;
        first.*itemId = drop.reward_value;
        stack = PutRow(first);
    }
    AddAmount(stack->count, drop);
}

// There is one row for each equip_id, however many copies come in. A first gain of 3 makes a level
// 1 row with a count of 3, so unlike in GainCharacterEquip the first copy is counted too.
void GainEquip(const Drop& drop) {
    const auto owned = FindRowIf<PlayerEquipData>([&](const auto& row) { return row.equip_id == drop.reward_value; });
    if (!owned) {
        PutRow(PlayerEquipData{
            .id = drop.item_key, .equip_id = drop.reward_value, .level = 1, .count = drop.reward_amount.ToInt()});
        Rules::Events().equipGained(drop.reward_value);
        return;
    }
    // The row takes its final id here but is not stored anew, which is why FindOwnedEquip in
    // item_bonuses.cpp also searches by the id inside the rows.
    if (asteron::Contains(owned->id, kProvisionalId)) {
        owned->id = drop.item_key;
    }
    AddAmount(owned->count, drop);
    // Further copies refresh the notices only for the top grade.
    if (const auto equip = FindRow<EquipData>(owned->equip_id); equip && equip->grade == kTopEquipGrade) {
        Rules::Events().equipNoticesChanged();
    }
}

// The ids are compared without regard to case. A first gain of 3 leaves a count of 2, and a second
// gain of 3 makes it 5.
void GainCharacterEquip(const Drop& drop) {
    if (const auto owned = FindRowIf<PlayerCharEquipData>(
            [&](const auto& row) { return EqualsIgnoreCase(row.data_id, drop.reward_value); })) {
        AddAmount(owned->count, drop);
        Rules::Events().equipNoticesChanged();
        return;
    }
    // The first copy is the item itself; the count holds the spares.
    PutRow(PlayerCharEquipData{
        .id = drop.item_key, .data_id = drop.reward_value, .grade = 1, .count = (drop.reward_amount - 1).ToInt()});
    Rules::Events().characterEquipGained(drop.reward_value);
}

// The count includes the first copy, and relicGained is raised only when the relic is new to the
// player.
void GainRelic(const Drop& drop) {
    if (const auto owned =
            FindRowIf<PlayerRelicData>([&](const auto& row) { return row.relic_id == drop.reward_value; })) {
        AddAmount(owned->count, drop);
        return;
    }
    PutRow(PlayerRelicData{
        .id = drop.item_key, .relic_id = drop.reward_value, .level = 1, .count = drop.reward_amount.ToInt()});
    Rules::Events().relicGained(drop.reward_value);
}

// Coupons lie in a list inside the account and not in a table of their own, so a new one is
// appended there. The notices are refreshed in both cases.
void GainCoupon(const Drop& drop) {
    auto& coupons = PlayerInfo()->coupon;
    const auto owned = std::ranges::find(coupons, drop.reward_value, &PlayerInfoData::PlayerCouponData::coupon_id);
    if (owned != coupons.end()) {
        AddAmount(owned->count, drop);
    } else {
        coupons.push_back({.id = drop.item_key, .coupon_id = drop.reward_value, .count = drop.reward_amount.ToInt()});
    }
    Rules::Events().gachaNoticesChanged();
}

// A repeated card only raises the count and leaves early: a card's bonus depends on its level and
// enchantment, so the hero stats need no update.
void GainCard(const Drop& drop) {
    if (const auto owned = FindRowIf<PlayerCharacterCardData>(
            [&](const auto& row) { return EqualsIgnoreCase(row.card_id, drop.reward_value); })) {
        AddAmount(owned->count, drop);
        return;
    }
    const int amount = drop.reward_amount.ToInt();
    const auto card =
        PutRow(PlayerCharacterCardData{.id = drop.item_key, .card_id = drop.reward_value, .level = 1, .count = amount});
    // This must be read before goalAdvanced below raises the same goal, or no card would ever
    // count as new.
    const bool isNew = Rules::Sources().goalValue(E::GoalType::CARD, drop.reward_value) <= 0 && amount > 0;
    Rules::Events().cardGained(card, isNew);
    Rules::Events().goalAdvanced(E::GoalType::CARD, drop.reward_value, amount);
    Rules::Events().heroStatsChanged();
}

// Costumes have no count here, so a second copy of an owned one is dropped without any effect. One
// that the table lacks is still stored, with an empty char_name.
void GainCostume(const Drop& drop) {
    if (FindRowIf<PlayerCostumeData>([&](const auto& row) { return row.costume_id == drop.reward_value; })) {
        return;
    }
    const auto costume = FindRow<Costume>(drop.reward_value);
    PutRow(PlayerCostumeData{.id = drop.item_key,
                             .costume_id = drop.reward_value,
                             .char_name = costume ? costume->controller_name : "",
                             .level = 1});
    Rules::Events().equipNoticesChanged();
}

void GainHero(const Drop& drop) {
    const auto hero = GetRow<CharacterData>(drop.reward_value);
    const std::string& controller = hero->anim_controller_name;
    // Ownership is judged by the controller name without its last character, not by data_id. A
    // reward for a hero whose shortened name is already owned is therefore dropped.
    if (NetDataUtil::GetPlayerCharacterDataByController(controller.substr(0, controller.size() - 1))) {
        return;
    }
    PutRow(PlayerCharacterData{.id = drop.item_key, .data_id = drop.reward_value, .level = 1});
    // Two goals advance: the number of heroes collected, under "COUNT", and the one for this very
    // hero.
    Rules::Events().goalAdvanced(E::GoalType::COLLECT_CHARACTER, "COUNT", 1);
    Rules::Events().goalAdvanced(E::GoalType::COLLECT_CHARACTER, hero->id, 1);
}

// A type without a case is passed over in silence, so a new kind of reward needs its own line
// here. ITEM_PASS_DROP stores nothing and only advances its goal.
void Gain(const Drop& drop) {
    switch (drop.reward_type) {
        case E::ItemType::currency:
            return GainCurrency(drop);
        case E::ItemType::chip:
            return GainStack(drop, &PlayerChipData::chip_id);
        case E::ItemType::stone:
            return GainStack(drop, &PlayerStoneData::stone_id);
        case E::ItemType::pet_marble:
            return GainStack(drop, &PlayerPetMarbleData::marble_id);
        case E::ItemType::pet_piece:
            return GainStack(drop, &PlayerPetPieceData::piece_id);
        case E::ItemType::equip:
            return GainEquip(drop);
        case E::ItemType::character_equip:
            return GainCharacterEquip(drop);
        case E::ItemType::relic:
            return GainRelic(drop);
        case E::ItemType::gacha_coupon:
            return GainCoupon(drop);
        case E::ItemType::card:
            return GainCard(drop);
        case E::ItemType::ITEM_PASS_DROP:
            return Rules::Events().goalAdvanced(E::GoalType::ITEM_PASS_DROP, drop.reward_value,
                                                drop.reward_amount.ToInt());
        case E::ItemType::costume:
            return GainCostume(drop);
        case E::ItemType::hero:
            return GainHero(drop);
        default:
            return;
    }
}

// A key that is absent leaves the field as it was, so a partial update does not reset the rest.
template <class T>
void CopyIfPresent(const Json& object, std::string_view key, T& field) {
    if (const Json* value = object.Find(key)) {
        field = FromJson<T>(*value);
    }
}

}  // namespace

// Drops are booked one after the other, so a later one sees the rows of an earlier one: two drops
// of the same new relic make one row with both amounts.
void GetDrops(const std::vector<S::DropStruct>& drops) {
    for (const Drop& drop : drops) {
        Gain(drop);
    }
}

void GetExp(int exp) {
    const auto account = PlayerInfo();
    account->exp += exp;
    Rules::Events().expChanged();
    // The level is worked out from the total exp, so one gain can cross several levels: from 4 to
    // 7 adds 3 and advances the goal by 3 in one call. The level is never lowered here.
    if (const int gained = NetDataUtil::AccountLevel(account->exp) - account->level; gained > 0) {
        account->level += gained;
        Rules::Events().goalAdvanced(E::GoalType::PLAYER_STATUS, "LEVEL", gained);
    }
    Rules::Events().playerStatusChanged();
}

// The values replace what the account holds and are not added: a "dia" of 500 sets the balance to
// 500. The "jump" part goes to the store as rows of its own type.
void ReadPlayerInfo(const Json& playerInfo) {
    if (const Json* jump = playerInfo.Find("jump")) {
        ClientStore().SetData(RowTypeOf<PlayerJumpTicketData>(), *jump);
    }
    PlayerInfoData& account = *PlayerInfo();
    CopyIfPresent(playerInfo, "ad_remove", account.ad_remove);
    CopyIfPresent(playerInfo, "infinity_buff", account.infinity_buff);
    CopyIfPresent(playerInfo, "is_set_nick", account.is_set_nick);
    CopyIfPresent(playerInfo, "mileage", account.mileage);
    CopyIfPresent(playerInfo, "dia", account.dia);
}

}  // namespace asteron::CommonUtil
