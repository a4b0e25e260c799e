#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

constexpr NType kMembers[] = {NType::Attendance_, NType::Mail_, NType::Setting_};

/// The dot of the side menu.
class MenuNotice : public ComputedNotice {
    void Refresh() override { SetValid(IsAnyLit(kMembers)); }
};

const bool kIsRegistered = NoticeManager::Register<MenuNotice>({NType::Menu_});

}  // namespace
}  // namespace asteron
