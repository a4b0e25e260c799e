// The arena's button.

#include "app/game/game_manager.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {

void GameManager::OnPvPClick() {
    SimpleNoti::Show("Coming Soon");
}

}  // namespace asteron
