/*
 * Keeps the delegation records and counts down to the earliest return, so that a notice dot lights
 * when it is due. Init builds the table, and SetRemainTime takes over a table and sets the time;
 * CoCheckNoti takes seconds off that time and raises isComplete, which DelegateNotice reads. The
 * flag must be cleared after a collection before the watch goes on to the next delegation.
 */
#include "modes/delegation/delegate_manager.h"

#include <algorithm>
#include <limits>

#include "core/schema/json_convert.h"
#include "core/store/net_data_util.h"
#include "ui/notices/base_notice.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

// Matches the 1 taken off remainTime at each pass, so the countdown keeps to real seconds.
constexpr float kWatchStepSeconds = 1;

/// Lit while a delegation has come back and waits to be collected.
class DelegateNotice : public BaseNotice {
    void Refresh() override { SetValid(DelegateManager::Instance().IsComplete()); }

    void Check() override {
        if (IsValid()) {
            // Puts out the dot but not the manager's flag, so a later Refresh lights it again
            // while the flag is still set.
            SetValid(false);
        }
    }
};

const bool kIsRegistered = NoticeManager::Register<DelegateNotice>({NType::Delegate_});

void ShowDot() {
    NoticeManager::Refresh(NType::Delegate_, false);
    NoticeManager::RefreshUI(NType::Delegate_);
}

}  // namespace

namespace Delegate {

int Tickets::LimitCount() const {
    return NetDataUtil::GetGlobalSettingInt("delegate_day_limit");
}

int Tickets::RemainCount() const {
    // The difference is taken in 64 bits so that it does not overflow an int, then held at 0 or
    // more: a limit of 5 with 2 used leaves 3, with 7 used leaves 0.
    return static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(LimitCount()) - useCount, 0, std::numeric_limits<int>::max()));
}

}  // namespace Delegate

void DelegateManager::Init(const Json& curDelegateInfoArray, DateTime curDateTime) {
    auto records = std::make_shared<Delegation::Records>();
    for (const Json& entry : curDelegateInfoArray.Items()) {
        const auto record = FromJson<S::PlayerDelegateStruct>(entry);
        records->try_emplace(record.delegate_id, record);
    }
    SetRemainTime(records, curDateTime);
    ticketCounter = {};
}

void DelegateManager::Refresh(const Json& curDelegateInfoArray, DateTime curDateTime) {
    for (const Json& entry : curDelegateInfoArray.Items()) {
        const auto record = FromJson<S::PlayerDelegateStruct>(entry);
        // Areas not held are skipped here; DelegateInfo::ApplyDelegations adds them together with
        // their markers.
        if (S::PlayerDelegateStruct* held = curPlayerDelegateStructs->Find(record.delegate_id)) {
            *held = record;
        }
    }
    SetRemainTime(curPlayerDelegateStructs, curDateTime);
}

void DelegateManager::SetRemainTime(std::shared_ptr<Delegation::Records> curDelegateStructs, DateTime curDateTime) {
    curPlayerDelegateStructs = std::move(curDelegateStructs);
    remainTime = Delegation::SecondsToEarliestEnd(*curPlayerDelegateStructs, curDateTime);
}

bool DelegateManager::IsDelegating() {
    isDelegating = std::ranges::any_of(*curPlayerDelegateStructs, [](const auto& entry) {
        // A record with both times filled in counts even when its end has passed, so one that
        // waits to be collected is still delegating.
        return !entry.second.start_datetime.empty() && !entry.second.end_datetime.empty();
    });
    return isDelegating;
}

Routine DelegateManager::CoCheckNoti() {
    co_await Until([this] { return IsDelegating(); });
    co_await RealSeconds(kWatchStepSeconds);
    // Started with remainTime 3, the passes see 2, 1 and 0, and the dot lights after three
    // seconds. A new time from SetRemainTime is taken up at the next pass.
    while (true) {
        remainTime -= 1;
        if (remainTime > 0) {
            co_await RealSeconds(kWatchStepSeconds);
            continue;
        }
        co_await Until([this] { return IsDelegating(); });
        // The delegations it counted down were collected, and the one that began since has its own time to run.
        if (remainTime > 0) {
            co_await RealSeconds(kWatchStepSeconds);
            continue;
        }
        isComplete = true;
        ShowDot();
        // A collection clears the flag and sets the time to the next delegation.
        co_await Until([this] { return !isComplete && IsDelegating(); });
        co_await RealSeconds(kWatchStepSeconds);
    }
}

}  // namespace asteron
