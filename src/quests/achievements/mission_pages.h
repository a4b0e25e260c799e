#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/schema/enums.h"
#include "core/store/row.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class GlobalButtonView;
class MissionView;
struct AchievementData;

/// One page of the mission popup: a row for each mission or chain, and a button that claims them all.
class MissionPage : public Component {
    COMPONENT(MissionPage, Component);

public:
    /// Builds the rows.
    void Init();
    /// Redraws the rows and the claim-all button.
    void Refresh();

    void OnGetRewardsClick();
    /// Claims one row's reward.
    Routine CoRewardClick(Row<AchievementData> data);

    /// The row that showed the step `shownId` shows `next` from now on.
    void MoveRow(const std::string& shownId, const Row<AchievementData>& next);

protected:
    /// The type of its rows.
    virtual E::AchievementType Kind() const = 0;
    virtual std::vector<Row<AchievementData>> Source() const = 0;
    /// True, after telling the player, when the page is too old to claim from.
    virtual bool RefusesClaims() const { return false; }

private:
    void RefreshDataView();
    void SetAllRewardButton();
    std::vector<std::string> ClaimableIds() const;
    Routine CoGetRewardsClick();

    /// By the id of what each row shows.
    OrderedMap<std::string, Ref<MissionView>> curViewDic;
    Prefab viewPrefab;
    Ref<Node> gridTr;
    Ref<GlobalButtonView> allRewardButton;
};

class AchievementUIInfo : public MissionPage {
    COMPONENT(AchievementUIInfo, MissionPage);

    E::AchievementType Kind() const override { return E::AchievementType::general; }
    std::vector<Row<AchievementData>> Source() const override;
};

class DailyMissionUIInfo : public MissionPage {
    COMPONENT(DailyMissionUIInfo, MissionPage);

public:
    /// The server has renewed the daily missions while the popup is open.
    void SetActiveDailyMissionRefresh(bool isActive) { isDailyMissionRefresh = isActive; }

private:
    E::AchievementType Kind() const override { return E::AchievementType::daily; }
    std::vector<Row<AchievementData>> Source() const override;
    bool RefusesClaims() const override;

    bool isDailyMissionRefresh = false;
};

class RepeatMissionUIInfo : public MissionPage {
    COMPONENT(RepeatMissionUIInfo, MissionPage);

    E::AchievementType Kind() const override { return E::AchievementType::repeat; }
    std::vector<Row<AchievementData>> Source() const override;
};

}  // namespace asteron
