#pragma once

#include <string>

#include "base/event.h"
#include "core/rules/unlocks.h"
#include "engine/singleton.h"

namespace asteron {

/// Which features the player's furthest stage has opened.
class UnLockManager : public Singleton<UnLockManager> {
public:
    /// Whether the player has yet to clear the feature's stage.
    static bool IsLocked(UnLockType type);

    /// The id of the stage to clear; the first stage's for a type without one.
    static int GetEnableUnLockStage(UnLockType type);
    /// The number of the stage to reach; the largest int for a type without one.
    static int GetUnLockStageValue(UnLockType type);

    /// The condition, for a tap on a lock.
    static std::string GetUnLockMessage(UnLockType type);
    /// What clearing the stage of this id announces; empty for most stages.
    static std::string GetUnLockMessage(int stageLevel);

    /// The laboratory's locks come in two steps.
    static bool ContainsNextUnLockType(UnLockType type);
    static UnLockType GetNextUnLockType(UnLockType type);

    /// Has every lock redraw.
    void RefreshUnLockInfo() { unLockInfoChanged(); }

    Event<> unLockInfoChanged;

private:
    friend class Singleton<UnLockManager>;
    UnLockManager() = default;
};

}  // namespace asteron
