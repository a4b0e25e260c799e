/*
 * Levels up, composes and compares common equipment directly on the local rows. Buying and
 * composing change the row first and then raise the hero-stats event, so listeners recompute from
 * the new values. Composing also feeds the achievement, main quest, pass and play-event trackers,
 * while a level purchase goes to the achievement tracker and the upgrade record.
 */
#include "items/equipment/equip_growth.h"

#include "core/rules/item_costs.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/passes/pass_manager.h"
#include "ui/ui_hooks.h"

namespace asteron::Equip {
namespace {

void ReportComposition(const EquipInfo& item, int made) {
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::EQUIP_COMPOSE, "COUNT", made);
    MainQuestManager::Check("EQUIP_COMPOSE");
    PassManager::Instance().Check("EQUIP_COMPOSE");
    S::IngameNetEventStruct event;
    event.event_type = EnumName(IngameNetManager::EventType::EQUIP_COMPOSE);
    event.equip_id = item.EquipTID();
    event.compose_count = made;
    IngameNetManager::instance->AddEvent(event);
}

Row<EquipInfo> StrongestOwned(PartsType part) {
    Row<EquipInfo> best;
    for (const Row<EquipInfo>& item : EquipManager::GetEquipInfoList(EnumName(part))) {
        // The comparison is strict, so of equal totals the piece that comes first in the part's
        // list stays.
        if (item->IsHaving() && (!best || Utility::GetTotalStat(*item) > Utility::GetTotalStat(*best))) {
            best = item;
        }
    }
    return best;
}

}  // namespace

void SpendGold(const BigInteger& cost) {
    PlayerInfo()->equip_coin -= cost;
    Ui::Events().wealthRefreshWanted();
}

void BuyLevels(EquipInfo& item, const LevelBatch& batch) {
    SpendGold(batch.needCoin);
    item.AddLevel(batch.levels);
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::EQUIP_LEVEL_UPGRADE, "COUNT", batch.levels);
    // Recorded after AddLevel, so that the entry carries the level reached and not the one before
    // the purchase.
    EquipManager::AddUpgradeInfo(item.EquipTID(), item.Level());
    Rules::Events().heroStatsChanged();
}

void Compose(EquipInfo& item, EquipInfo& next) {
    // Integer division drops the remainder: at five copies per composition, 13 copies make 2
    // pieces, UseCount takes 10 and 3 stay.
    const int made = item.Count() / CommonUtil::kCopiesPerComposition;
    const bool isNew = next.SetCount(made);
    item.UseCount(made * CommonUtil::kCopiesPerComposition);
    if (isNew) {
        Rules::Events().heroStatsChanged();  // merely owning a piece adds a bonus
    }
    ReportComposition(item, made);
}

EquipInfoList FindBetterPieces() {
    EquipInfoList pieces;
    for (const PartsType part : kParts) {
        // A part without any owned piece yields null and is skipped.
        if (const Row<EquipInfo> best = StrongestOwned(part); best && !best->IsEquip()) {
            pieces.push_back(best);
        }
    }
    return pieces;
}

}  // namespace asteron::Equip
