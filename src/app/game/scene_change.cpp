// The way out of the scene "Game".

#include "app/game/game_manager.h"
#include "app/scenes/curtain.h"
#include "engine/canvas/canvas.h"
#include "social/chat/chat_view_manager.h"

namespace asteron {

void GameManager::SceneChange(const std::string& sceneName) {
    if (ChatViewManager::instance) {
        // Written on each change while the chat view exists, so leaving for any other scene sets
        // it back to false after a reload of "Game".
        ChatViewManager::instance->isIgnoreSceneChangeDisconnect = sceneName == "Game";
    }
    ChangeSceneBehind(curtainCanvasGroup, sceneName);
}

void GameManager::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback));
}

}  // namespace asteron
