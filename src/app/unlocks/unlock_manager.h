#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "base/event.h"
#include "engine/singleton.h"

namespace asteron {

/// What opens along the main road. Each name carries the id of the stage whose clear opens it.
BOOST_DEFINE_ENUM_CLASS(UnLockType, Stage100008_Chat, Stage100003_StoryMode, Stage100004_Alba,
                        Stage100015_Laboratory_AttackSpeed20, Stage100015_Laboratory_Fever20,
                        Stage100015_Laboratory_ColleagueAttack20, Stage100016_Delegate,
                        Stage100030_Laboratory_AttackSpeed30, Stage100030_Laboratory_Fever30,
                        Stage100030_Laboratory_ColleagueAttack30, Stage100044_TeamSetting_Slot4,
                        Stage100064_TeamSetting_Slot5, Stage100009_EquipGacha, Stage100030_RushTower,
                        Stage100029_ReadyToBossBattle, Stage100025_BuffCard, Stage100099_AmpleLab, Stage100049_GoldLand,
                        Stage100059_Costume, Stage100149_DealRank, Stage100179_Badge, Stage100199_Guild,
                        Stage100299_Pet)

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
