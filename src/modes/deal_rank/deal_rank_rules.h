#pragma once

#include <string>
#include <vector>

#include "core/schema/rows/modes.h"
#include "core/store/row.h"

namespace asteron::DealRank {

/// The team preset that fights in the deal rank.
constexpr int DEALRANK_PRESET_NUM = 1;

/// The unit in which the server stores scores.
BigInteger ScoreUnit();

/// The percent of final damage that each hero who beats the boss's attribute adds.
float WinAttributePer();

/// Whether a place is so far down that it is shown as a percentile.
bool IsShownAsPercent(int rank);

/// From 0 to 1, in whole hundredths of a percent.
float Share(const BigInteger& part, const BigInteger& total);

/// What the daily reward's button stands for.
struct DailyReward {
    enum class State { Hidden, Preview, Offered, AllClaimed };

    State state = State::Hidden;
    /// The tier to show; the last one when all are claimed.
    Row<DealRankDailyRewardData> tier;
};

DailyReward NextDailyReward(int playCount, const std::vector<std::string>& claimedIds, bool isPlayable);

}  // namespace asteron::DealRank
