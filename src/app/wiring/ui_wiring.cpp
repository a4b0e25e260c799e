#include "app/wiring/wiring.h"
#include "ui/ui_hooks.h"

namespace asteron::Wiring {

void ConnectUi() {
    // TODO(app): popupClosed, wealthRefreshWanted, eventShopWanted, buffCardSprite
    // TODO(story_pvp): eventCoinIcon, eventCoins
}

}  // namespace asteron::Wiring
