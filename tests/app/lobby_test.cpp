#include "app/lobby/lobby_manager.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"
#include "engine/scenes.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

using Lobby = PlayedGame;

TEST_F(Lobby, AHeroWithoutAFigureLeavesTheStageFreeForTheOneShownBefore) {
    Play("login\nopen Lobby\nwait-for Battle");
    const Ref<LobbyManager> lobby = LobbyManager::instance;
    const auto isFigureShown = [&] {
        Play("wait 0.5");
        return static_cast<bool>(lobby->node->GetComponentInChildren<Figure>());
    };
    lobby->ShowSpineCharacter("200");
    ASSERT_TRUE(isFigureShown());

    GetRow<CharacterData>("201")->anim_controller_name = "NoSuchFigure";
    lobby->ShowSpineCharacter("201");
    EXPECT_FALSE(isFigureShown());

    lobby->ShowSpineCharacter("200");
    EXPECT_TRUE(isFigureShown());
}

// Without its enemies the fight cannot begin: the player is told, and a new login finds the fight where the server has
// it.
TEST_F(Lobby, AFightAnswerWithoutItsObjectLeavesTheMapForARestart) {
    Play("login\nopen Lobby\ntap Battle\nwait-for Party\nwait 0.6\nbare-answer start_battle\ntap Party/Go");
    Play("wait-for \"통신이 불안정합니다\" 5\nbare-answer off");
    EXPECT_EQ(Scenes::Current(), "Lobby");
    Play("tap \"재시작\"\nwait-for MenuButton 30");
}

}  // namespace
}  // namespace asteron
