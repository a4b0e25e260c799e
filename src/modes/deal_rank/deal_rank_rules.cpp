/*
 * Holds the rules of the mode that its popups and scene share, read from the global settings and
 * the daily reward rows on each call, with no state kept between calls.
 */
#include "modes/deal_rank/deal_rank_rules.h"

#include <algorithm>

#include "core/store/net_data_util.h"

namespace asteron::DealRank {

BigInteger ScoreUnit() {
    return NetDataUtil::GetGlobalSettingInt("deal_rank_zero_remove_factor");
}

float WinAttributePer() {
    return NetDataUtil::GetGlobalSettingFloat("deal_rank_win_attribute_final_damage_per");
}

bool IsShownAsPercent(int rank) {
    return rank > NetDataUtil::GetGlobalSettingInt("deal_ranking_not_per_last_rank");
}

float Share(const BigInteger& part, const BigInteger& total) {
    // The division drops the remainder, so 1 of 3 gives 3333 and then 0.3333. A total of 0 gives 0
    // instead of being divided by.
    return total > 0 ? std::clamp((part * 10000 / total).ToFloat() * 0.0001f, 0.0f, 1.0f) : 0;
}

DailyReward NextDailyReward(int playCount, const std::vector<std::string>& claimedIds, bool isPlayable) {
    using State = DailyReward::State;
    auto tiers = AllRows<DealRankDailyRewardData>();
    if (tiers.empty() || (playCount <= 0 && !isPlayable)) {
        return {};
    }
    std::ranges::stable_sort(tiers, {}, [](const auto& tier) { return tier->daily_play_count; });
    // Going up from the fewest runs offers the lowest unclaimed tier first. With tiers at 1, 2 and
    // 3, two runs and the first claimed, the second is offered; once that is claimed too, the
    // third is the preview.
    for (const Row<DealRankDailyRewardData>& tier : tiers) {
        if (tier->daily_play_count <= playCount && std::ranges::count(claimedIds, tier->id) == 0) {
            return {State::Offered, tier};
        }
        if (tier->daily_play_count == std::max(playCount, 0) + 1) {
            return {State::Preview, tier};
        }
    }
    return {State::AllClaimed, tiers.back()};
}

}  // namespace asteron::DealRank
