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

constexpr auto kLab20 = "연구소의 업그레이드 단계가 <color=#ff6600>20단계</color>까지 활성화 되었습니다";
constexpr auto kLab30 = "연구소의 업그레이드 단계가 <color=#ff6600>30단계</color>까지 활성화 되었습니다";

struct Unlock {
    UnLockType type;
    int stage;
    const char* message;
};

/// Of several that share a stage, only the first is announced.
constexpr Unlock kUnlocks[] = {
    {Stage100008_Chat, 100008, "<color=#ff6600>채팅</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100003_StoryMode, 100003, "<color=#ff6600>스토리모드</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100004_Alba, 100004, "<color=#ff6600>알바</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100015_Laboratory_AttackSpeed20, 100015, kLab20},
    {Stage100015_Laboratory_Fever20, 100015, kLab20},
    {Stage100015_Laboratory_ColleagueAttack20, 100015, kLab20},
    {Stage100016_Delegate, 100016, "<color=#ff6600>파견</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100030_Laboratory_AttackSpeed30, 100030, kLab30},
    {Stage100030_Laboratory_Fever30, 100030, kLab30},
    {Stage100030_Laboratory_ColleagueAttack30, 100030, kLab30},
    {Stage100044_TeamSetting_Slot4, 100044, "팀편성 > 브론텔 <color=#ff6600>4번 슬롯</color>이 활성화 되었습니다"},
    {Stage100064_TeamSetting_Slot5, 100064, "팀편성 > 브론텔 <color=#ff6600>5번 슬롯</color>이 활성화 되었습니다"},
    {Stage100009_EquipGacha, 100009, "<color=#ff6600>장비 뽑기</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100030_RushTower, 100030, "<color=#ff6600>던전 > 훈련탑</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100029_ReadyToBossBattle, 100029, "연구소 : <color=#ff6600>레디 투 보스배틀</color>이 활성화 되었습니다"},
    {Stage100025_BuffCard, 100025, "<color=#ff6600>강화 > 버프카드</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100099_AmpleLab, 100099, "<color=#ff6600>강화 > 실험실</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100049_GoldLand, 100049, "<color=#ff6600>던전 > 골드섬</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100059_Costume, 100059, "<color=#ff6600>장비 > 코스튬</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100149_DealRank, 100149, "<color=#ff6600>던전 > 딜랭킹</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100179_Badge, 100179, "<color=#ff6600>장비 > 뱃지</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100199_Guild, 100199, "<color=#ff6600>길드</color> 컨텐츠가 활성화 되었습니다"},
    {Stage100299_Pet, 100299, "<color=#ff6600>펫</color> 컨텐츠가 활성화 되었습니다"},
};

const std::map<UnLockType, UnLockType> kNextTypes = {
    {Stage100015_Laboratory_AttackSpeed20, Stage100030_Laboratory_AttackSpeed30},
    {Stage100015_Laboratory_Fever20, Stage100030_Laboratory_Fever30},
    {Stage100015_Laboratory_ColleagueAttack20, Stage100030_Laboratory_ColleagueAttack30},
};

template <class Key>
const Unlock* FindUnlock(Key Unlock::* field, Key key) {
    const Unlock* found = std::ranges::find(kUnlocks, key, field);
    return found != std::end(kUnlocks) ? found : nullptr;
}

/// A team slot can be bought before its stage.
bool IsOwnedAlready(UnLockType type) {
    const int slots = PlayerInfo()->max_battle_character_count;
    return (type == Stage100044_TeamSetting_Slot4 && slots >= 4) ||
           (type == Stage100064_TeamSetting_Slot5 && slots >= 5);
}

}  // namespace

bool UnLockManager::IsLocked(UnLockType type) {
    return GetEnableUnLockStage(type) >= ParseInt(PlayerInfo()->playable_stage);
}

int UnLockManager::GetEnableUnLockStage(UnLockType type) {
    const Unlock* unlock = FindUnlock(&Unlock::type, type);
    return unlock ? unlock->stage : kFirstStage;
}

int UnLockManager::GetUnLockStageValue(UnLockType type) {
    const Unlock* unlock = FindUnlock(&Unlock::type, type);
    return unlock ? unlock->stage - kShownStageOffset : std::numeric_limits<int>::max();
}

std::string UnLockManager::GetUnLockMessage(UnLockType type) {
    if (!FindUnlock(&Unlock::type, type)) {
        return {};
    }
    return Format("잠금 해제 조건 : {0} 스테이지 도달", GetUnLockStageValue(type));
}

std::string UnLockManager::GetUnLockMessage(int stageLevel) {
    const Unlock* unlock = FindUnlock(&Unlock::stage, stageLevel);
    if (!unlock) {
        return {};
    }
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
    return kNextTypes.at(type);
}

}  // namespace asteron
