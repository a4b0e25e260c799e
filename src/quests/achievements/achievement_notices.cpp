#include <algorithm>

#include "core/schema/rows/quests.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

constexpr NType kPages[] = {NType::Achieve_, NType::DailyMission_, NType::RepeatMission_};

/// The dot of one page of the mission popup.
class ClaimableNotice : public ComputedNotice {
protected:
    /// Lights the dot when one of the rows can be claimed. Without any row it keeps its state.
    void LightIfAnyClaimable(const AchievementManager::Rows& rows, std::string_view skippedId = {}) {
        bool hasRows = false;
        for (const auto& [id, data] : rows) {
            if (id == skippedId) {
                continue;
            }
            if (AchievementManager::Instance().IsEnabledClearMission(data)) {
                SetValid(true);
                return;
            }
            hasRows = true;
        }
        if (hasRows) {
            SetValid(false);
        }
    }
};

class AchieveNotice : public ClaimableNotice {
    void Refresh() override { LightIfAnyClaimable(AchievementManager::Instance().curAchievementDataDic); }
};

class DailyMissionNotice : public ClaimableNotice {
    void Refresh() override {
        LightIfAnyClaimable(AchievementManager::Instance().dailyMissionDataDic,
                            AchievementManager::kBadgeBingoMissionId);
    }
};

class RepeatMissionNotice : public ClaimableNotice {
    void Refresh() override { LightIfAnyClaimable(AchievementManager::Instance().repeatMissionDataDic); }
};

/// The dot of the HUD's button, from the stored flags of the three pages.
class AchievementNotice : public ComputedNotice {
    void Refresh() override {
        SetValid(std::ranges::all_of(kPages, [](NType page) { return NoticeManager::GetNoti(page) != nullptr; }) &&
                 IsAnyLit(kPages));
    }
};

const bool kIsRegistered = NoticeManager::Register<AchieveNotice>({NType::Achieve_}) &&
                           NoticeManager::Register<DailyMissionNotice>({NType::DailyMission_}) &&
                           NoticeManager::Register<RepeatMissionNotice>({NType::RepeatMission_}) &&
                           NoticeManager::Register<AchievementNotice>({NType::Achievement_});

}  // namespace
}  // namespace asteron
