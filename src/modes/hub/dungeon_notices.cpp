// The red dots of the dungeon hub: a mode that is open and has tickets to spend wants attention.

#include "app/unlocks/unlock_manager.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

// The Dungeon_ notice is worked out from this list, so a mode left out of it has no part in the
// hub's dot, even with a notice of its own.
constexpr NType kDungeonKinds[] = {NType::Rushtower_, NType::GoldLand_};

// Reaching the very stage is enough: an unlock value of 30 is met at stage number 30 and not at
// 29.
bool HasReached(UnLockType type) {
    return CommonUtil::StageNumber(PlayerInfo()->playable_stage) >= UnLockManager::GetUnLockStageValue(type);
}

class RushTowerNotice : public ComputedNotice {
    void Refresh() override {
        SetValid(HasReached(UnLockType::Stage100030_RushTower) && PlayerInfo()->tower_ticket > 0);
    }
};

class GoldLandNotice : public ComputedNotice {
    void Refresh() override {
        SetValid(HasReached(UnLockType::Stage100049_GoldLand) && PlayerInfo()->dungeon_ticket > 0);
    }
};

class DungeonNotice : public ComputedNotice {
    void Refresh() override { SetValid(RefreshMembers(kDungeonKinds)); }
};

// The initialiser itself does the registering, so nothing has to call it. The chain stops at the
// first Register that returns false, and the notices after it are then not registered.
const bool kIsRegistered = NoticeManager::Register<RushTowerNotice>({NType::Rushtower_}) &&
                           NoticeManager::Register<GoldLandNotice>({NType::GoldLand_}) &&
                           NoticeManager::Register<DungeonNotice>({NType::Dungeon_});

}  // namespace
}  // namespace asteron
