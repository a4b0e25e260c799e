/*
 * Turns a killed monster into counts, experience, paid drops and icons that fly out of it. Pay
 * works in a fixed order: it raises the gold in the monster's own drop list, pays from that list,
 * and then notes the albacoin in the ledger. The flags it gathers on the way go into the event it
 * returns. ThrowDrops is the visible side: it reads the monster and takes icons from the pools.
 */
#include "stage/enemies/kill_rewards.h"

#include <algorithm>

#include "battle/effects/effect_tweeners.h"
#include "battle/timed_buff.h"
#include "core/rules/fixed_point.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/rewards.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/passes.h"
#include "core/store/net_data_util.h"
#include "items/counting/player_counting_manager.h"
#include "net/sync/play_ledger.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/passes/pass_manager.h"
#include "story_pvp/collect_event/collect_event_popup.h"
#include "ui/atlas_container.h"
#include "ui/notices/notice_manager.h"
#include "ui/pools/object_pool_container.h"

namespace asteron::KillRewards {
namespace {

constexpr int kMaxPetBoxKills = 100000;
constexpr int kCoinsPerKill = 5;
constexpr Vector3 kDropRise{0, 2, 0};
constexpr std::string_view kAlbacoin = "albacoin";

/// Answers whether the kill counts toward the stage pet's random box.
bool CountForPetBox() {
    BigInteger count;
    // The tests stop at the first that fails, so `count` is compared only after it was read. At
    // 99,999 the kill still counts and brings the total to 100,000; the next one does not.
    const bool counts = PlayerCountingManager::TryGetCount(CountingType::KILL_ENEMY_FOR_STAGE_PET, count) &&
                        count < kMaxPetBoxKills &&
                        CommonUtil::GetPetParticipateValue("Stage_Random_Box", E::PetPresetType::Stage) > 0;
    if (counts) {
        PlayerCountingManager::AddCount(CountingType::KILL_ENEMY_FOR_STAGE_PET, 1);
    }
    return counts;
}

void CountForGoals() {
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::KILL_ENEMY, "COUNT", 1);
    MainQuestManager::Check("KILL_ENEMY");
    PassManager::Instance().Check("KILL_ENEMY");
    // The notices come after the three goal calls, so that they can take this kill into account.
    NoticeManager::Refresh(NType::Shop_Pass);
    NoticeManager::RefreshMission();
}

/// Answers whether any drop was raised.
bool ApplyGoldBuff(std::vector<S::DropStruct>& drops) {
    // Without the buff no drop is touched and the answer is false. With it, gold drops are changed
    // in place, so a second call on the same list would raise them again.
    const Row<BuffData> buff = BuffInForce("buff_drop_gold");
    bool isRaised = false;
    for (S::DropStruct& drop : drops) {
        if (buff && drop.reward_type == E::ItemType::currency && drop.reward_value == "gold") {
            drop.reward_amount = CommonUtil::Multiply(drop.reward_amount, buff->status_val);
            isRaised = true;
        }
    }
    return isRaised;
}

/// Kept in the ledger until a sync reports the kill, so that an answer given before that keeps it too.
void LedgerAlbacoin(const S::NetMonsterStruct& monster) {
    BigInteger& uncounted = PlayLedger::Current().killAlbacoinValue;
    for (const S::DropStruct& drop : monster.drop_items) {
        if (drop.reward_type == E::ItemType::currency && drop.reward_value == kAlbacoin) {
            uncounted += drop.reward_amount;
        }
    }
}

// Places the drop but leaves activating it to the caller, who first sets its picture or its
// target; a pooled node may still carry those of an earlier use.
Ref<CoinTweener> PopDrop(std::string_view poolName, Vector3 position) {
    const Ref<Node> drop = ObjectPoolContainer::Instance()->Pop(poolName);
    drop->SetPosition(position);
    return drop->GetComponent<CoinTweener>();
}

void ThrowIcon(std::string_view poolName, Sprite icon, Vector3 position) {
    const Ref<CoinTweener> drop = PopDrop(poolName, position);
    drop->SetImage(icon);
    drop->SetActive(true);
}

void ThrowPassCoins(const S::DropStruct& passDrop, Vector3 position) {
    BigInteger count = passDrop.reward_amount;
    if (count <= 0 || PassManager::Instance().CheckClearCurPassEvent()) {
        return;
    }
    // The cap holds only when the setting has a row: with a cap of 5, an amount of 12 throws 5
    // icons. It limits the icons and not what Pay hands over.
    if (FindRow<GlobalSettingData>("act_event_coin_drop_max_count")) {
        count = std::min(count, BigInteger(NetDataUtil::GetGlobalSettingInt("act_event_coin_drop_max_count")));
    }
    const Row<PassSpecialEventInfoData> event = FindRow<PassSpecialEventInfoData>(passDrop.reward_value);
    // An event without a row still throws its coins, with an empty sprite.
    const Sprite icon = event ? AtlasContainer::GetSprite(E::AtlasType::ShopUI, event->icon_name + "_icon") : Sprite();
    for (int thrown = 0; count > thrown; ++thrown) {
        ThrowIcon("Event", icon, position);
    }
}

void ThrowEventCoin(Vector3 position) {
    const std::string icon = CollectEvent::DataManager::GetCurEventCoinIcon();
    if (!CollectEvent::DataManager::isEndExpire && !icon.empty()) {
        ThrowIcon("Event", AtlasContainer::GetSprite(E::AtlasType::UI, icon), position);
    }
}

void ThrowIconIfDropped(const S::NetMonsterStruct& monster, const std::string& item, std::string_view poolName,
                        Vector3 position) {
    // One icon, however many drops match or how large their amounts are.
    if (std::ranges::count(monster.drop_items, item, &S::DropStruct::reward_value) > 0) {
        ThrowIcon(poolName, AtlasContainer::GetSprite(E::AtlasType::UI, "icon_" + item), position);
    }
}

}  // namespace

S::IngameNetEventStruct Pay(S::NetMonsterStruct& monster) {
    S::IngameNetEventStruct kill{.event_type = "KILL_ENEMY", .priority = monster.priority};
    PlayerCountingManager::AddCount(CountingType::KILL_ENEMY_FOR_SKEIN, 1);
    kill.box_pet = CountForPetBox() ? 1 : 0;
    CountForGoals();
    CommonUtil::GetExp(GetRow<StageData>(PlayerInfo()->playing_stage)->enemy_exp);
    // Must come before GetDrops, which is handed the same list; otherwise the unraised gold would
    // be paid while the event reports the buff.
    kill.drop_gold_buff = ApplyGoldBuff(monster.drop_items) ? 1 : 0;
    CollectEventPopup::GetDrops();
    CommonUtil::GetDrops(monster.drop_items);
    // The pass item is a field of its own, outside `drop_items`, so the gold buff does not reach
    // it.
    CommonUtil::GetDrops({monster.drop_pass_item});
    LedgerAlbacoin(monster);
    return kill;
}

void ThrowDrops(const S::NetMonsterStruct& monster, Vector3 feet, Vector3 goldCounter) {
    const Vector3 position = feet + kDropRise;
    // The number of coins is fixed and says nothing about the amount of gold.
    for (int i = 0; i < kCoinsPerKill; ++i) {
        const Ref<CoinTweener> coin = PopDrop("Coin", position);
        coin->SetMoveTargetPos(goldCounter);
        coin->SetActive(true);
    }
    ThrowPassCoins(monster.drop_pass_item, position);
    ThrowEventCoin(position);
    ThrowIconIfDropped(monster, "ample_syringe", "Ample", position);
    ThrowIconIfDropped(monster, "equip_coin", "EquipCoin", position);
}

}  // namespace asteron::KillRewards
