// Leaving the fight behind its curtain.
#include "app/game/game_manager.h"
#include "engine/scenes.h"
#include "tests/support/played_game.h"
#include "ui/popups/back_key_manager.h"

namespace asteron {
namespace {

using SceneChange = PlayedGame;

TEST_F(SceneChange, OnlyTheLastOfTwoChangesIsLoadedOnceItsOwnCurtainHasClosed) {
    Play("login");
    std::vector<std::string> loaded;
    // Declared after the list that its handler writes to, so it is destroyed first.
    const Subscription loads = Scenes::loaded.Subscribe([&](const std::string& name) { loaded.push_back(name); });
    const Ref<GameManager> leaving = GameManager::instance;

    leaving->SceneChange("Story");
    Play("wait 0.5");
    EXPECT_TRUE(BackKeyManager::instance->isBlock);
    leaving->SceneChange("Game");
    // Now 1.3 seconds have passed since the first request but only 0.8 since the second. Nothing
    // may have loaded yet; the next 0.4 seconds bring the second to 1.2, by which time its scene
    // has.
    Play("wait 0.8");
    EXPECT_TRUE(loaded.empty()) << "the second change starts its curtain from the beginning";
    EXPECT_TRUE(leaving);

    Play("wait 0.4");
    EXPECT_THAT(loaded, testing::ElementsAre("Game"));
    EXPECT_FALSE(BackKeyManager::instance->isBlock);
    Play("wait-for MenuButton 5\nwait 2\nexpect-not Curtain");
}

}  // namespace
}  // namespace asteron
