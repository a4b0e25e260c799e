#include "core/rules/unlocks.h"

#include <algorithm>

#include "base/strings.h"

namespace asteron::Unlocks {
namespace {

using enum UnLockType;

struct Opening {
    UnLockType type;
    int stage;
};

constexpr Opening kOpenings[] = {
    {Stage100008_Chat, 100008},
    {Stage100003_StoryMode, 100003},
    {Stage100004_Alba, 100004},
    {Stage100015_Laboratory_AttackSpeed20, 100015},
    {Stage100015_Laboratory_Fever20, 100015},
    {Stage100015_Laboratory_ColleagueAttack20, 100015},
    {Stage100016_Delegate, 100016},
    {Stage100030_Laboratory_AttackSpeed30, 100030},
    {Stage100030_Laboratory_Fever30, 100030},
    {Stage100030_Laboratory_ColleagueAttack30, 100030},
    {Stage100044_TeamSetting_Slot4, 100044},
    {Stage100064_TeamSetting_Slot5, 100064},
    {Stage100009_EquipGacha, 100009},
    {Stage100030_RushTower, 100030},
    {Stage100029_ReadyToBossBattle, 100029},
    {Stage100025_BuffCard, 100025},
    {Stage100099_AmpleLab, 100099},
    {Stage100049_GoldLand, 100049},
    {Stage100059_Costume, 100059},
    {Stage100149_DealRank, 100149},
    {Stage100179_Badge, 100179},
    {Stage100199_Guild, 100199},
    {Stage100299_Pet, 100299},
};

/// Each upgrade may rise to 10 freely, to 20 after the first step's stage and beyond after the second's; the full
/// charge waits for its stage from the first level on.
constexpr int kFirstLabCap = 10;
constexpr int kSecondLabCap = 20;
constexpr LabStep kLabSteps[] = {
    {Stage100015_Laboratory_AttackSpeed20, "RiZuru_attack_speed", kFirstLabCap},
    {Stage100015_Laboratory_Fever20, "fever", kFirstLabCap},
    {Stage100015_Laboratory_ColleagueAttack20, "colleague_attack", kFirstLabCap},
    {Stage100030_Laboratory_AttackSpeed30, "RiZuru_attack_speed", kSecondLabCap},
    {Stage100030_Laboratory_Fever30, "fever", kSecondLabCap},
    {Stage100030_Laboratory_ColleagueAttack30, "colleague_attack", kSecondLabCap},
    {Stage100029_ReadyToBossBattle, "full_charge", 0},
};

}  // namespace

std::optional<int> StageOf(UnLockType type) {
    const Opening* found = std::ranges::find(kOpenings, type, &Opening::type);
    return found != std::end(kOpenings) ? std::optional(found->stage) : std::nullopt;
}

bool IsLocked(UnLockType type, std::string_view playableStage) {
    const std::optional<int> stage = StageOf(type);
    return stage && *stage >= ParseInt(playableStage);
}

const LabStep* FindLabStep(UnLockType type) {
    const LabStep* found = std::ranges::find(kLabSteps, type, &LabStep::type);
    return found != std::end(kLabSteps) ? found : nullptr;
}

std::optional<UnLockType> LabStepAt(std::string_view upgradeId, int level) {
    // The later step has the higher cap, so the last one that the level has reached is the one that holds.
    std::optional<UnLockType> step;
    for (const LabStep& candidate : kLabSteps) {
        if (candidate.upgradeId == upgradeId && level >= candidate.cap) {
            step = candidate.type;
        }
    }
    return step;
}

}  // namespace asteron::Unlocks
