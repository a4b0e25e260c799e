// The platform's event page greets a player once for each special pass; `login` gets past it.

#include "tools/play/player.h"
#include "tools/play/sight.h"
#include "tools/play/steps/login.h"

namespace asteron::play {
namespace {

void DismissEventPage(Player& player) {
    if (!Node::Root().Find("PlatformDialog")) {
        return;
    }
    if (const auto aim = Sight().Aim(Word{.text = "PlatformDialog/yesButton"})) {
        player.Tap(*aim);
    }
}

const LoginShortcut kDismissEventPage({.inGame = DismissEventPage});

}  // namespace
}  // namespace asteron::play
