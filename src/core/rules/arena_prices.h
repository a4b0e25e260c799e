#pragma once

#include <algorithm>
#include <cmath>

#include "core/store/net_data_util.h"

/// What the arena charges; the local server shares these.
namespace asteron::ArenaPrices {

/// The dia of another opponent, after that many changes.
inline int OpponentChange(int changeCount, const DataStore& store = ClientStore()) {
    const double base = NetDataUtil::GetGlobalSettingInt("pvp_target_change_base_dia", store);
    const double most = NetDataUtil::GetGlobalSettingInt("pvp_target_change_max_dia", store);
    return static_cast<int>(std::min(std::pow(base, changeCount + 1), most));
}

/// The honour coins of a fight without a ticket, after that many such fights.
inline int HonorEntry(int playCount, const DataStore& store = ClientStore()) {
    return NetDataUtil::GetGlobalSettingInt("pvp_play_need_base_h_coin", store) +
           playCount * NetDataUtil::GetGlobalSettingInt("pvp_play_need_plus_h_coin", store);
}

}  // namespace asteron::ArenaPrices
