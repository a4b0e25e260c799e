/*
 * Builds the requests that draw, by purchase or by coupon, and those that claim level rewards, and
 * carries their answers into the player's account. Each request is returned with its answer
 * handler already attached; the handler hands the drops to `CommonUtil::GetDrops` and copies the
 * account fields that the answer holds. Both kinds of draw end in `FinishDraw`, which copies the
 * gacha tracks before it raises the refresh events, so that listeners read the new values.
 * `DropsOf` is the one place that knows where each answer keeps its drops.
 */
#include "shop/gacha/gacha_draws.h"

#include <algorithm>

#include "core/rules/gacha_rules.h"
#include "core/rules/rewards.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/equipment.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/jobs/quest_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "social/chat/chat_view_manager.h"
#include "ui/notices/notice_manager.h"
#include "ui/ui_hooks.h"

namespace asteron::Gacha {
namespace {

using E::ItemType;

constexpr std::string_view kBuyAction = "buy_shop_product";
constexpr std::string_view kAccountKey = "player_account_info";
constexpr std::string_view kTopMarbleGrade = "5";

// An absent key leaves the field at its old value, so an answer may carry just a part of the
// account. A present key replaces the whole field, lists included; nothing is merged.
template <class T>
void CopyIfPresent(const Json& account, std::string_view key, T& field) {
    if (account.Contains(key)) {
        field = FromJson<T>(account[key]);
    }
}

// The keys are spelled as the answer spells them, one with `gache` and one with `gacha`. A key
// that doesn't match is skipped without an error, and the field would then simply stop updating.
void TakeEquipTrack(const Json& account) {
    CopyIfPresent(account, "equip_gache_exp", PlayerInfo()->equip_gache_exp);
    CopyIfPresent(account, "equip_gacha_level", PlayerInfo()->equip_gacha_level);
}

void TakePetTrack(const Json& account) {
    CopyIfPresent(account, "pet_gacha_index", PlayerInfo()->pet_gacha_index);
    CopyIfPresent(account, "pet_gacha_count", PlayerInfo()->pet_gacha_count);
}

void TakeClaimedLevels(const Json& account) {
    TakeEquipTrack(account);
    CopyIfPresent(account, "equip_gacha_rewards", PlayerInfo()->equip_gacha_rewards);
}

// Equipment needs a grade that begins with U, so longer grades with that first letter pass too,
// while a marble's grade must match exactly. An item whose row isn't found is not announced.
bool IsWorthAnnouncing(const S::DropStruct& drop) {
    if (drop.reward_type == ItemType::equip) {
        const auto equip = FindRow<EquipData>(drop.reward_value);
        return equip && equip->grade.starts_with('U');
    }
    if (drop.reward_type == ItemType::pet_marble) {
        const auto marble = FindRow<PetMarbleData>(drop.reward_value);
        return marble && marble->grade == kTopMarbleGrade;
    }
    return drop.reward_type == ItemType::character_equip;
}

// The outer loop fixes the order: equipment first, then character equipment, then marbles,
// whatever the order of the draw. For a marble followed by a U item, the U item is announced
// first. The same item drawn twice is announced twice.
void AnnounceRareDraws(const Drops& drops) {
    for (const ItemType type : {ItemType::equip, ItemType::character_equip, ItemType::pet_marble}) {
        for (const S::DropStruct& drop : drops) {
            if (drop.reward_type == type && IsWorthAnnouncing(drop)) {
                ChatViewManager::AnnounceOwn(type, drop.reward_value);
            }
        }
    }
}

void RefreshNoticeOf(ItemType type) {
    if (type == ItemType::chip) {
        NoticeManager::Refresh(NType::Character_);
    } else if (type == ItemType::equip || type == ItemType::relic) {
        NoticeManager::Refresh(NType::Equip_);
    } else if (type == ItemType::pet) {
        NoticeManager::Refresh(NType::Pet_);
    }
}

// Each check follows the counters of its own goal, so a check that reads them finds this draw
// already counted.
void CountDraw(const ShopData& shopData, bool isByCoupon) {
    AchievementManager& tracker = AchievementManager::Instance();
    tracker.AddTrackingDataValue(E::GoalType::BUY_PRODUCT, shopData.key, 1);
    MainQuestManager::Check("BUY_PRODUCT");
    for (const auto& [counter, amount] : CountersOf(shopData, isByCoupon)) {
        tracker.AddTrackingDataValue(E::GoalType::GACHA, counter, amount);
    }
    MainQuestManager::Check("GACHA");
}

/// A new relic may shorten the jobs, and nearly anything drawn strengthens the heroes.
void FinishDraw(const ShopData& shopData, const Json& account, bool isByCoupon) {
    // Both tracks are tried whatever was drawn, because a track that the answer lacks is skipped.
    TakeEquipTrack(account);
    TakePetTrack(account);
    Ui::Events().wealthRefreshWanted();
    QuestManager::Refresh();
    Rules::Events().heroStatsChanged();
    CountDraw(shopData, isByCoupon);
}

bool IsPurchased(const Response& answer) {
    return answer.Payload()["success_purchase"].AsBool();
}

// The two answers carry the account in different places. "buy_shop_product" serves every shop, and its answer keeps
// the account at its top level, beside the purchase (`answer.json`), as the potion shop reads it too. A coupon draw
// answers with the account inside its own object (`Payload()`), next to the rewards.

void TakePurchase(const ShopData& shopData, const Response& answer) {
    // A refused purchase changes nothing: no account field, no counter and no event.
    if (!IsPurchased(answer)) {
        return;
    }
    const Json& account = answer.json[kAccountKey];
    CopyIfPresent(account, "dia", PlayerInfo()->dia);
    if (const Drops drops = DropsOf(answer); !drops.empty()) {
        CommonUtil::GetDrops(drops);
        NoticeManager::Refresh(NType::Character_);
        AnnounceRareDraws(drops);
        // The first drop speaks for the whole draw here; the test above guarantees that there is
        // one.
        RefreshNoticeOf(drops.front().reward_type);
    }
    // Stands outside the test for drops, so a successful purchase is counted even if its answer
    // lists none.
    FinishDraw(shopData, account, /*isByCoupon=*/false);
}

void TakeCouponDraw(const ShopData& shopData, const Response& answer) {
    const Json& account = answer.Payload()[kAccountKey];
    if (const Drops drops = DropsOf(answer); !drops.empty()) {
        CommonUtil::GetDrops(drops);
        // Copied after `GetDrops`, so the stacks in the answer replace whatever the account holds
        // by then.
        CopyIfPresent(account, "coupon", PlayerInfo()->coupon);
    }
    for (const NType kind : {NType::Equip_, NType::Relic_, NType::Character_, NType::Pet_}) {
        NoticeManager::Refresh(kind);
    }
    FinishDraw(shopData, account, /*isByCoupon=*/true);
}

// `takeTrack` is a plain function pointer, so the handler can keep it until the answer arrives.
// Without rewards the account part isn't read at all, but the hero stats are announced as changed
// either way.
Request RewardRequest(std::string_view action, void (*takeTrack)(const Json& account)) {
    return NetConnection::NewRequest(action).SetOnObject([takeTrack](const Response& answer) {
        if (const Drops rewards = DropsOf(answer); !rewards.empty()) {
            CommonUtil::GetDrops(rewards);
            Ui::Events().wealthRefreshWanted();
            takeTrack(answer.Payload()[kAccountKey]);
        }
        Rules::Events().heroStatsChanged();
    });
}

}  // namespace

// Empty both when no coupon pays for the row and when the player has no stack of that coupon. A
// null row is allowed and matches no coupon. The result is a copy, so it doesn't follow later
// changes to the account.
std::optional<PlayerInfoData::PlayerCouponData> FindCouponStack(const Row<ShopData>& shopData) {
    const auto coupon =
        FindRowIf<GachaCouponData>([&](const GachaCouponData& row) { return shopData && PaysFor(row, *shopData); });
    if (!coupon) {
        return std::nullopt;
    }
    const auto& stacks = PlayerInfo()->coupon;
    const auto stack = std::ranges::find(stacks, coupon->key, &PlayerInfoData::PlayerCouponData::coupon_id);
    return stack == stacks.end() ? std::nullopt : std::optional(*stack);
}

// The row must not be null, as its key is read at once. The handler keeps its own `Row`, so the
// caller's may be gone when the answer comes.
Request BuyRequest(const Row<ShopData>& shopData) {
    return NetConnection::NewRequest(kBuyAction)
        .SetParams({{"item_id", shopData->key}})
        .SetOnObject([shopData](const Response& answer) { TakePurchase(*shopData, answer); });
}

// The row must not be null here either, though it is first dereferenced when the answer arrives.
Request CouponRequest(const Row<ShopData>& shopData, const std::string& couponTID, int count) {
    return NetConnection::NewRequest("use_player_gacha_coupon")
        .SetParams({{"coupon_id", couponTID}, {"item_amount", count}})
        .SetOnObject([shopData](const Response& answer) { TakeCouponDraw(*shopData, answer); });
}

Request EquipRewardRequest() {
    return RewardRequest("get_equip_gache_reward", TakeClaimedLevels);
}

Request PetRewardRequest() {
    return RewardRequest("get_pet_gache_reward", TakePetTrack);
}

// The action decides where to look: a purchase lists its drops under `item_list` and yields none
// unless it succeeded, while the other requests use `rewards` and have no success flag to test.
Drops DropsOf(const Response& answer) {
    if (answer.action != kBuyAction) {
        return FromJson<Drops>(answer.Payload()["rewards"]);
    }
    return IsPurchased(answer) ? FromJson<Drops>(answer.Payload()["item_list"]) : Drops();
}

}  // namespace asteron::Gacha
