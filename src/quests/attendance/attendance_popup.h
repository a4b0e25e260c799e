#pragma once

#include <memory>
#include <vector>

#include "base/json.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class AttendanceUIInfo;
class IAction;

/// This month's table of day rewards, of which the next can be claimed once a day.
class AttendancePopup : public BasePopup {
    COMPONENT(AttendancePopup, BasePopup);

public:
    /// Takes the payloads of "get_dailyreward" and "get_player_attendance".
    static Ref<AttendancePopup> Open(const Json& rewardArray, const Json& attendanceInfo);

    /// Does nothing when either is null.
    void Apply(const Json& rewardArray, const Json& attendanceInfo);
    /// Redraws the check marks and the focus.
    void Refresh();

    /// `day` counts from 1.
    void OnAttendanceUIInfoClick(int day);
    void Close() override;

    /// The start-up step that finishes when the popup closes, if it was opened by one.
    std::shared_ptr<IAction> onAction;

private:
    int CumulationDay() const;
    bool IsClaimable(int day) const;
    void SetItems();
    Routine CoAttendance(int day);
    void ShowClaim(const Response& response);

    std::vector<Ref<AttendanceUIInfo>> attendanceUIInfoList;
    Json attendanceRewardArray;
    Json playerAttendanceInfo;
};

}  // namespace asteron
