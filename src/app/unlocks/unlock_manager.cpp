/*
 * Tells which features the player's stage has opened, and words the texts about them. The stages
 * themselves come from Unlocks; the tables here add an announcement to a type and link each first
 * laboratory lock to its second. The two GetUnLockMessage overloads serve different moments: the
 * one by type gives the condition of a lock, the one by stage id gives the announcement after a
 * clear.
 */
#include "app/unlocks/unlock_manager.h"

#include <algorithm>
#include <limits>
#include <map>

#include "base/format.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

using enum UnLockType;

constexpr int kFirstStage = 100001;
/// From the id of the stage to clear to the number of the one after it.
constexpr int kShownStageOffset = 99999;

// Shared by three laboratory types, so the announcement reads the same whichever of them is found
// first.
constexpr auto kLab20 = "연구소의 업그레이드 단계가 <color=#ff6600>20단계</color>까지 활성화 되었습니다";
constexpr auto kLab30 = "연구소의 업그레이드 단계가 <color=#ff6600>30단계</color>까지 활성화 되었습니다";

// Ties a type to its announcement. The condition shown on a lock is not stored here but built from
// the stage number.
struct Unlock {
    UnLockType type;
    const char* message;
};

/// Of several that share a stage, only the first is announced.
constexpr Unlock kUnlocks[] = {
    {Stage100008_Chat, "<color=#ff6600>채팅</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100003_StoryMode, "<color=#ff6600>스토리모드</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100004_Alba, "<color=#ff6600>알바</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100015_Laboratory_AttackSpeed20, kLab20},
    {Stage100015_Laboratory_Fever20, kLab20},
    {Stage100015_Laboratory_ColleagueAttack20, kLab20},
    {Stage100016_Delegate, "<color=#ff6600>파견</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100030_Laboratory_AttackSpeed30, kLab30},
    {Stage100030_Laboratory_Fever30, kLab30},
    {Stage100030_Laboratory_ColleagueAttack30, kLab30},
    {Stage100044_TeamSetting_Slot4, "팀편성 > 브론텔 <color=#ff6600>4번 슬롯</color>이 활성화 되었습니다"},
    {Stage100064_TeamSetting_Slot5, "팀편성 > 브론텔 <color=#ff6600>5번 슬롯</color>이 활성화 되었습니다"},
    {Stage100009_EquipGacha, "<color=#ff6600>장비 뽑기</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100030_RushTower, "<color=#ff6600>던전 > 훈련탑</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100029_ReadyToBossBattle, "연구소 : <color=#ff6600>레디 투 보스배틀</color>이 활성화 되었습니다"},
    {Stage100025_BuffCard, "<color=#ff6600>강화 > 버프카드</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100099_AmpleLab, "<color=#ff6600>강화 > 실험실</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100049_GoldLand, "<color=#ff6600>던전 > 골드섬</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100059_Costume, "<color=#ff6600>장비 > 코스튬</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100149_DealRank, "<color=#ff6600>던전 > 딜랭킹</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100179_Badge, "<color=#ff6600>장비 > 뱃지</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100199_Guild, "<color=#ff6600>길드</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100299_Pet, "<color=#ff6600>펫</color> 컨텐츠가 활성화 되었습니다"},
};

// The second types are deliberately not keys here: UnLockInfo::RefreshUI calls itself for as long
// as it finds a successor, so a cycle in this table would never end.
const std::map<UnLockType, UnLockType> kNextTypes = {
    {Stage100015_Laboratory_AttackSpeed20, Stage100030_Laboratory_AttackSpeed30},
    {Stage100015_Laboratory_Fever20, Stage100030_Laboratory_Fever30},
    {Stage100015_Laboratory_ColleagueAttack20, Stage100030_Laboratory_ColleagueAttack30},
};

const Unlock* FindUnlock(UnLockType type) {
    const Unlock* found = std::ranges::find(kUnlocks, type, &Unlock::type);
    // Both are required, an entry in the table and a stage. Without the second test, the condition
    // would name the largest int as the stage to reach.
    return found != std::end(kUnlocks) && Unlocks::StageOf(type) ? found : nullptr;
}

/// A team slot can be bought before its stage.
bool IsOwnedAlready(UnLockType type) {
    const int slots = PlayerInfo()->max_battle_character_count;
    // With 4 slots only the fourth counts as owned; with 5 both do.
    return (type == Stage100044_TeamSetting_Slot4 && slots >= 4) ||
           (type == Stage100064_TeamSetting_Slot5 && slots >= 5);
}

}  // namespace

bool UnLockManager::IsLocked(UnLockType type) {
    return Unlocks::IsLocked(type, PlayerInfo()->playable_stage);
}

int UnLockManager::GetEnableUnLockStage(UnLockType type) {
    // A type without a stage falls back to the first one here, whereas GetUnLockStageValue gives
    // it a number that cannot be reached.
    return Unlocks::StageOf(type).value_or(kFirstStage);
}

int UnLockManager::GetUnLockStageValue(UnLockType type) {
    const std::optional<int> stage = Unlocks::StageOf(type);
    // Clearing a stage opens the next one, so the number is one above the cleared stage's: the id
    // 100015 gives 100015 - 99999 = 16.
    return stage ? *stage - kShownStageOffset : std::numeric_limits<int>::max();
}

std::string UnLockManager::GetUnLockMessage(UnLockType type) {
    if (!FindUnlock(type)) {
        return {};
    }
    return Format("잠금 해제 조건 : {0} 스테이지 도달", GetUnLockStageValue(type));
}

std::string UnLockManager::GetUnLockMessage(int stageLevel) {
    const Unlock* unlock = std::ranges::find_if(
        kUnlocks, [&](const Unlock& candidate) { return Unlocks::StageOf(candidate.type) == stageLevel; });
    if (unlock == std::end(kUnlocks)) {
        return {};
    }
    // Only the first match is looked at. If that slot is owned already, nothing is announced, even
    // if a later entry has the same stage.
    if (IsOwnedAlready(unlock->type)) {
        Log::Info("UnLock(<color=yellow>{}</color>) Message Skip !!", EnumName(unlock->type));
        return {};
    }
    return unlock->message;
}

bool UnLockManager::ContainsNextUnLockType(UnLockType type) {
    return kNextTypes.contains(type);
}

UnLockType UnLockManager::GetNextUnLockType(UnLockType type) {
    // Throws std::out_of_range for a type without a successor, so ask ContainsNextUnLockType
    // first.
    return kNextTypes.at(type);
}

}  // namespace asteron
