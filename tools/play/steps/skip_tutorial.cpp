/*
 * Puts the tutorial at its MAX step before login builds the game scene.
 */
#include "app/tutorial/tutorial_manager.h"
#include "tools/play/steps/login.h"

namespace asteron::play {
namespace {

const LoginShortcut kSkipTutorial({.beforeGame = [] { TutorialManager::SetCurStep(Tutorial::EStep::MAX); }});

}  // namespace
}  // namespace asteron::play
