#include <utility>

#include "net/net_connection.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// Lit while today's reward is open. It asks the server once, and again when it is forced.
class AttendanceNotice : public ComputedNotice {
    void Refresh() override {
        if (std::exchange(isInit, true)) {
            return;
        }
        NetConnection::NewRequest("get_player_attendance")
            .SetOnObject([rule = shared_from_this()](const Response& response) {
                rule->SetValid(!response.Payload()["already_attendance"].AsBool());
                NoticeManager::RefreshUI(NType::Attendance_);
                NoticeManager::Refresh(NType::Menu_);
            })
            .Call();
    }
};

const bool kIsRegistered = NoticeManager::Register<AttendanceNotice>({NType::Attendance_});

}  // namespace
}  // namespace asteron
