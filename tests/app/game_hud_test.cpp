// The HUD's menu and its way out of a boss's sight.
#include "app/hud/game_scene_ui.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

using GameHud = PlayedGame;

TEST_F(GameHud, ATapDuringAMenuFadeIsIgnored) {
    Play("login\ntap MenuButton");
    GameSceneUI::Instance()->OnMenuButtonClick();
    Play("wait 0.5\nexpect MailButton\ntap MenuWindow/Close\nwait 0.5\nexpect-not MailButton");
}

TEST_F(GameHud, ABossClosesTheMenuAndMovesTheButtonsAwayUntilItIsGone) {
    Play("login\ntap MenuButton\nwait 0.5");
    GameSceneUI::InActive();
    GameSceneUI::InActive();
    Play("wait 0.6\nexpect-not MailButton\nexpect-not HeroUpgradeButton\nexpect-not MenuButton");
    GameSceneUI::Active();
    Play("wait 0.6\nexpect HeroUpgradeButton\nexpect MenuButton\nexpect-not MailButton");
}

}  // namespace
}  // namespace asteron
