#pragma once

#include <vector>

#include "ui/popups/side_base_popup.h"

namespace asteron {

class AchievementUIInfo;
class DailyMissionUIInfo;
class RepeatMissionUIInfo;

/// The side popup with the pages of the daily missions, the repeat missions and the achievements.
class MissionAchievementPopup : public SideBasePopup {
    COMPONENT(MissionAchievementPopup, SideBasePopup);

public:
    using SideBasePopup::Init;

    /// Slides in and builds the pages from the `AchievementManager`.
    void Init();
    void OnToggleClick(int index);
    void Refresh();
    void Close() override;

    Ref<DailyMissionUIInfo> dailyMissionUIInfo;

private:
    std::vector<Ref<Node>> menuList;
    /// The selected look of each page's tab.
    std::vector<Ref<Node>> selectedTabList;
    Ref<RepeatMissionUIInfo> repeatMissionUIInfo;
    Ref<AchievementUIInfo> achievementUIInfo;
    bool isFirstOpen = false;
};

}  // namespace asteron
