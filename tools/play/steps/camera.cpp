// Steps that watch the battle camera.
#include "engine/graphics/camera.h"

#include "battle/presentation/camera_manager.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr float kDefaultWaitSeconds = 30;

/// Closer than this to its resting place, the camera counts as still.
constexpr float kStillDistance = 0.01f;

/// A light shake is the one that a critical hit gives; a strong one comes with a death or a skill.
bool IsShakingLightly() {
    const Ref<CameraManager> camera = CameraManager::instance;
    const float offset = (camera->MainCamera()->node->Position() - camera->RestPosition()).Length();
    return !camera->IsHardShaking() && offset > kStillDistance;
}

void WaitShake(Player& player, const Line& line) {
    if (!CameraManager::instance) {
        throw Failure("no battle camera in this scene");
    }
    if (!player.RunUntil(IsShakingLightly, line.NumberOr(0, kDefaultWaitSeconds))) {
        throw Failure("no critical hit shook the camera");
    }
}

const Step kWaitShake("wait-shake [SECONDS]",
                      "runs until a critical hit shakes the battle camera, for at most 30 seconds", WaitShake);

}  // namespace
}  // namespace asteron::play
