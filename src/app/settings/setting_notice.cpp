#include "app/game/game_manager.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// Lit while paid items wait to be delivered.
class SettingNotice : public ComputedNotice {
    void Refresh() override {
        SetValid(GameManager::instance && GameManager::isExistIapItem);
        NoticeManager::RefreshUI(nType);
        NoticeManager::Refresh(NType::Menu_);
    }
};

const bool kIsRegistered = NoticeManager::Register<SettingNotice>({NType::Setting_});

}  // namespace
}  // namespace asteron
