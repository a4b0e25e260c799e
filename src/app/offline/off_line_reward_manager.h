#pragma once

#include <vector>

#include "core/schema/records/items.h"
#include "engine/singleton.h"

namespace asteron {

/// Keeps what the login granted for the time away, until the game scene has shown it.
class OffLineRewardManager : public Singleton<OffLineRewardManager> {
public:
    void SetRewards(std::vector<S::DropStruct> rewards) { rewardList = std::move(rewards); }
    void SetTime(double seconds) { time = seconds; }
    void Clear() { rewardList.clear(); }

    std::vector<S::DropStruct> rewardList;
    /// Seconds away.
    double time = 0;

private:
    friend class Singleton<OffLineRewardManager>;
    OffLineRewardManager() = default;
};

}  // namespace asteron
