#pragma once

#include <memory>

#include "ui/popups/action.h"

namespace asteron {

/// The start-up step that opens the attendance popup while today's reward is open, and ends when that closes.
class AttendanceEventAction : public IAction, public std::enable_shared_from_this<AttendanceEventAction> {
public:
    bool IsPlay() override { return true; }
    void OnExcute() override;
};

}  // namespace asteron
