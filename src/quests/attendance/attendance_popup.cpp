/*
 * Shows the month's day rewards and claims the next one. The reward table and the player's record
 * are kept as the JSON of the two payloads, and the check marks, the focus and the right to claim
 * are all worked out from them. A tap leads through `CoAttendance` to the request, whose answer
 * updates the stored record and redraws the cells. `Apply` has to supply both payloads before the
 * cells mean anything.
 */
#include "quests/attendance/attendance_popup.h"

#include <algorithm>
#include <utility>

#include "app/game/game_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/attendance/attendance_ui_info.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/action.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

// An answer without rewards changes nothing and shows no message. All drops are booked, but the
// message names just the first.
void TakeReward(const Response& response) {
    const auto reward = FromJson<std::vector<S::DropStruct>>(response.Payload()["reward"]);
    if (reward.empty()) {
        return;
    }
    CommonUtil::GetDrops(reward);
    GameManager::RefreshWealth();
    const S::DropStruct& first = reward.front();
    SimpleNoti::Show(
        Format("{0} {1}개를 획득하였습니다.", ItemName(first.reward_type, first.reward_value), first.reward_amount));
}

}  // namespace

DESCRIBE(AttendancePopup) {
    FIELDS(attendanceUIInfoList);
}

Ref<AttendancePopup> AttendancePopup::Open(const Json& rewardArray, const Json& attendanceInfo) {
    const auto popup = PopupContainer::CreatePopup<AttendancePopup>();
    popup->Apply(rewardArray, attendanceInfo);
    return popup;
}

void AttendancePopup::Apply(const Json& rewardArray, const Json& attendanceInfo) {
    if (rewardArray.IsNull() || attendanceInfo.IsNull()) {
        return;
    }
    attendanceRewardArray = rewardArray;
    playerAttendanceInfo = attendanceInfo;
    SetItems();
}

int AttendancePopup::CumulationDay() const {
    return playerAttendanceInfo["player_attendance_info"]["cumulation_day"].AsInt();
}

// With a `cumulation_day` of 4, days 1 to 4 carry the check mark and day 5 alone can be claimed.
// Once `already_attendance` is true, no day can be.
bool AttendancePopup::IsClaimable(int day) const {
    return day == CumulationDay() + 1 && !playerAttendanceInfo["already_attendance"].AsBool();
}

void AttendancePopup::SetItems() {
    std::vector<Json> rewards = attendanceRewardArray.Items();
    if (rewards.empty()) {
        return;
    }
    // A reward's day is its position after this sort, not its id, so the order decides which cell
    // shows it.
    std::ranges::stable_sort(rewards, {}, [](const Json& reward) { return reward["id"].AsInt(); });
    for (int day = 1; day <= std::ssize(attendanceUIInfoList); ++day) {
        const Ref<AttendanceUIInfo>& cell = attendanceUIInfoList[day - 1];
        // Cells beyond the table are hidden: with 31 cells and 28 rewards, the last three go.
        cell->SetActive(day <= std::ssize(rewards));
        if (day <= std::ssize(rewards)) {
            // The assignment replaces the handler of an earlier pass, so calling `SetItems` again
            // does not add a second one.
            cell->onAttendanceUIInfoClick = WhileAlive(&AttendancePopup::OnAttendanceUIInfoClick);
            cell->Apply(rewards[day - 1], day, day <= CumulationDay(), IsClaimable(day));
        }
    }
}

void AttendancePopup::Refresh() {
    // The smaller of the two sizes keeps the loop inside the cell list and leaves the hidden cells
    // alone.
    const int days = static_cast<int>(std::min(attendanceUIInfoList.size(), attendanceRewardArray.Size()));
    for (int day = 1; day <= days; ++day) {
        attendanceUIInfoList[day - 1]->Refresh(day <= CumulationDay(), IsClaimable(day));
    }
}

void AttendancePopup::OnAttendanceUIInfoClick(int day) {
    if (!IsClaimable(day)) {
        Log::Info("받을 수 없는 보상입니다.");
        return;
    }
    StartRoutine(CoAttendance(day));
}

// `day` serves only the check after the wait; the request itself names no day.
Routine AttendancePopup::CoAttendance(int day) {
    co_await FlushPlayEvents();
    if (!IsClaimable(day)) {
        co_return;  // an earlier tap claimed it during the wait
    }
    // Taking the reward needs no popup, so it is a free function; only the redraw is bound to the
    // popup's life.
    NetConnection::NewRequest("attendance")
        .SetOnObject(TakeReward)
        .SetOnObject(WhileAlive(&AttendancePopup::ShowClaim))
        .Call();
}

void AttendancePopup::ShowClaim(const Response& response) {
    const Json& record = response.Payload()["attendance_info"][size_t{0}];
    // Without a reward the stored record stays as it was, and the cells are redrawn from it.
    if (!response.Payload()["reward"].IsEmpty()) {
        playerAttendanceInfo["already_attendance"] = record["already_attendance"];
        // The answer holds the count directly in its record, but it must be written to the nested
        // place that `CumulationDay` reads.
        playerAttendanceInfo["player_attendance_info"]["cumulation_day"] = record["cumulation_day"];
    }
    Log::Info("isAlreadyRecv :  {}", record["already_attendance"].AsString());
    Log::Info("cumulation_day : {}", record["cumulation_day"].AsInt());
    SetItems();
    GameManager::RefreshWealth();
}

void AttendancePopup::Close() {
    BasePopup::Close();
    for (const Ref<AttendanceUIInfo>& cell : attendanceUIInfoList) {
        cell->StopPulse();
    }
    // The attendance notice asks the server only once unless it is forced, so a plain refresh
    // would keep the flag from before the claim.
    NoticeManager::Refresh(NType::Attendance_, /*isForced=*/true);
    // The step is taken out of `onAction` before it finishes, so a second `Close` cannot finish it
    // twice.
    if (const auto step = std::exchange(onAction, nullptr)) {
        step->OnFinish();
    }
}

}  // namespace asteron
