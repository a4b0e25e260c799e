#include "app/lobby/lobby_manager.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"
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

}  // namespace
}  // namespace asteron
