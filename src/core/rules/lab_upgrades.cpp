/*
 * Finds a laboratory upgrade by id in a fixed list and prices its next level from its table row.
 */
#include "core/rules/lab_upgrades.h"

#include <algorithm>

#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"

namespace asteron {
namespace {

constexpr LabUpgrade kUpgrades[] = {
    {"colleague_attack", "colleague_attack_level", &PlayerInfoData::colleague_attack_level},
    {"fever", "fever_level", &PlayerInfoData::fever_level},
    {"RiZuru_attack_speed", "battle_speed_level", &PlayerInfoData::battle_speed_level},
    {"full_charge", "full_charge_level", &PlayerInfoData::full_charge_level, true},
};

}  // namespace

// The pointer leads into the constant list, so it stays valid and nobody frees it.
const LabUpgrade* LabUpgrade::Find(std::string_view id) {
    const LabUpgrade* found = std::ranges::find(kUpgrades, id, &LabUpgrade::id);
    return found == std::end(kUpgrades) ? nullptr : found;
}

// The division drops the remainder before the growth is applied: with 10 levels a step, dia 100
// and growth 50, level 25 costs 100 + 2 * 50 = 200. The minimum of 1 prevents a division by zero.
int LabUpgrade::Price(const DataStore& tables, int currentLevel) const {
    const auto row = tables.Get<FeverRizuruData>(id);
    const int levelsPerStep = std::max(NetDataUtil::GetGlobalSettingInt("lab_need_dia_cal_value", tables), 1);
    return row->dia + (hasFlatPrice ? 0 : currentLevel / levelsPerStep * row->dia_growth);
}

}  // namespace asteron
