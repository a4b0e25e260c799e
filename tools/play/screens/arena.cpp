/*
 * Registers two openers: one starts the routine from CoPvPClick, the other changes the scene to
 * Lobby.
 */
#include "app/game/game_manager.h"
#include "tools/play/steps/open.h"

namespace asteron::play {
namespace {

const Opener kArena("PvP", [] { GameManager::instance->StartRoutine(GameManager::instance->CoPvPClick()); });
const Opener kLobby("Lobby", [] { ModeController::Current()->SceneChange("Lobby"); });

}  // namespace
}  // namespace asteron::play
