// What opens along the main road: the game's locks show it, and the server refuses what is still closed.
#pragma once

#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>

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

namespace Unlocks {

/// The id of the stage to clear; none for a type without one.
std::optional<int> StageOf(UnLockType type);

/// Whether a player whose furthest stage has the id `playableStage` has yet to clear the feature's stage.
bool IsLocked(UnLockType type, std::string_view playableStage);

/// A laboratory upgrade's step, which only matters once the upgrade's level has reached `cap`.
struct LabStep {
    UnLockType type;
    std::string_view upgradeId;
    int cap;
};

/// None for a type that is no step of the laboratory.
const LabStep* FindLabStep(UnLockType type);
/// The step that stands before raising the upgrade from `level`, if any.
std::optional<UnLockType> LabStepAt(std::string_view upgradeId, int level);

}  // namespace Unlocks
}  // namespace asteron
