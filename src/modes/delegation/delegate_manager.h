#pragma once

#include <memory>

#include "base/date_time.h"
#include "base/json.h"
#include "core/rules/delegation.h"
#include "engine/routine.h"
#include "engine/singleton.h"

namespace asteron {

namespace Delegate {

/// The daily count of delegations. The server reports how many were started today; the limit is a setting.
struct Tickets {
    /// Started today.
    int useCount = 0;

    /// The setting "delegate_day_limit", read anew each time.
    int LimitCount() const;
    /// Never below 0.
    int RemainCount() const;
    bool IsValid() const { return RemainCount() > 0; }
    void SetUseCount(int count) { useCount = count; }
};

}  // namespace Delegate

/// What the game knows of the player's delegations between two visits to the delegation screen: the record of each
/// area, the seconds until the earliest one comes back, and whether one has come back. It lights the red dot.
class DelegateManager : public Singleton<DelegateManager> {
public:
    /// After login, from the "player_delegate" array of "get_player_delegate" and its "current_datetime". Of two
    /// records of one area the first is kept.
    void Init(const Json& curDelegateInfoArray, DateTime curDateTime);
    /// At each new game scene: records of the areas already held are replaced, others are ignored.
    void Refresh(const Json& curDelegateInfoArray, DateTime curDateTime);
    /// Shares the map, so that the delegation screen and the manager see the same records.
    void SetRemainTime(std::shared_ptr<Delegation::Records> curDelegateStructs, DateTime curDateTime);

    /// Some record has both a start and an end.
    bool IsDelegating();

    /// The watch that lights the red dot when the earliest delegation is due. Its host is the game scene's controller.
    Routine CoCheckNoti();

    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool value) { isComplete = value; }
    Delegate::Tickets& tickets() { return ticketCounter; }
    double RemainTime() const { return remainTime; }
    const std::shared_ptr<Delegation::Records>& Records() const { return curPlayerDelegateStructs; }

private:
    friend class Singleton<DelegateManager>;
    DelegateManager() = default;

    std::shared_ptr<Delegation::Records> curPlayerDelegateStructs = std::make_shared<Delegation::Records>();
    /// Seconds until the earliest end, counted down by the watch.
    double remainTime = 0;
    bool isComplete = false;
    Delegate::Tickets ticketCounter;
    bool isDelegating = false;
};

}  // namespace asteron
