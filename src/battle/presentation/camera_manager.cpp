#include "battle/presentation/camera_manager.h"

#include <algorithm>
#include <optional>

#include "base/prefs.h"
#include "base/runs.h"
#include "battle/mode_controller.h"
#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/camera.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "ui/node_extensions.h"

namespace asteron {
namespace {

constexpr int kFullTeam = 5;
constexpr float kFourHeroesX = 0.9f;
constexpr float kFewHeroesX = 1.8f;

/// Half the width, in world units, that shows the last hero of a team whole.
constexpr float kTeamHalfWidth = 7.7f;

/// The shape that the HUD is laid out for. A narrower screen widens its view to the same width in world units, so
/// that the fight keeps its place beside the HUD, which scales with the screen's width there.
constexpr float kHudAspect = 16.0f / 9;

constexpr float kWideAspect = 22.0f / 9;
constexpr float kBackgroundScale = 2.7f;
constexpr float kWideBackgroundScale = 3;

constexpr float kShakeDistance = 0.1f;
constexpr float kShakeOutSeconds = 0.03f;
constexpr float kShakeBackSeconds = 0.1f;
constexpr float kHardShakeSeconds = 0.3f;
constexpr float kHardShakeStrength = 0.6f;
constexpr int kHardShakeVibrato = 20;

constexpr Vector2 kZoomOffset{1, 2};
constexpr float kCameraDepth = -10;
constexpr float kZoomedSize = 3;
constexpr float kZoomSeconds = 0.2f;

/// None in a scene whose team comes from no preset.
std::optional<int> PresetOfMode() {
    switch (ModeController::CurrentMode()) {
        case BattleMode::Stage:
            return PlayerInfo() ? PlayerInfo()->preset_num : 0;
        case BattleMode::DealRank:
            return 1;
        case BattleMode::GoldLand:
            return 2;
        case BattleMode::CollectEvent:
            return 3;
        default:
            return std::nullopt;
    }
}

/// Half the height, in world units, that the camera shows when it is not zoomed in.
float RestSize() {
    return Screen::kHalfHeight * std::max(kHudAspect / Screen::Aspect(), 1.0f);
}

/// A view narrower than 16:10 looks a little further left, where the team stands.
float FitToScreen(float teamX) {
    return teamX - std::max(kTeamHalfWidth - RestSize() * Screen::Aspect(), 0.0f);
}

Tween TweenSize(const Ref<Camera>& camera, float size) {
    return Tween::Value(camera, camera->orthographicSize, size, kZoomSeconds,
                        [camera](float value) { camera->orthographicSize = value; });
}

}  // namespace

DESCRIBE(CameraManager) {
    FIELDS(mainCamera, bgTr);
}

void CameraManager::Init() {
    isCameraShake = Prefs::GetString("cameraShakeOnOff", "on") == "on";
}

void CameraManager::Awake() {
    instance = this;
    defaultPos = mainCamera->node->Position();
    Listen(Screen::resized, &CameraManager::FitToWindow);
}

void CameraManager::Start() {
    RefreshCameraPos();
    InitCameraPos();
}

float CameraManager::GetCameraPosX() {
    const Ref<CharacterManager> team = CharacterManager::instance;
    return team ? FitToScreen(GetCameraPosX(static_cast<int>(team->characterInfoList.size()))) : 0;
}

float CameraManager::GetCameraPosX(int charPresetCount) {
    if (charPresetCount == kFullTeam) {
        return 0;
    }
    return charPresetCount == kFullTeam - 1 ? kFourHeroesX : kFewHeroesX;
}

float CameraManager::GetBackgroundScale() {
    const Vector2 size = Screen::Size();
    const float aspect = std::max(size.x, size.y) / std::min(size.x, size.y);
    return aspect < kWideAspect ? kBackgroundScale : kWideBackgroundScale;
}

void CameraManager::RefreshCameraPos() {
    RestAt(GetCameraPosX());
    mainCamera->orthographicSize = RestSize();
    FitBackground();
}

void CameraManager::FitToWindow() {
    if (!isZooming) {
        StopMoving();
        RefreshCameraPos();
        return;
    }
    // A zoom in progress comes back by itself, to the rest of the new window.
    defaultPos.x = GetCameraPosX();
    ExtensionContainer::SetX(bgTr, defaultPos.x);
    FitBackground();
}

void CameraManager::FitBackground() {
    bgTr->SetScale(GetBackgroundScale() * RestSize() / Screen::kHalfHeight);
}

void CameraManager::InitCameraPos() {
    const std::optional<int> num = PresetOfMode();
    const Row<PlayerPresetData> preset =
        FindRowIf<PlayerPresetData>([num](const PlayerPresetData& row) { return row.num == num; });
    if (!preset || num == -1) {
        return;
    }
    int heroCount = 0;
    for (int slot = 1; slot <= kFullTeam; ++slot) {
        heroCount += preset->Char(slot).empty() ? 0 : 1;
    }
    RestAt(FitToScreen(GetCameraPosX(heroCount)));
}

void CameraManager::RestAt(float x) {
    defaultPos.x = x;
    ExtensionContainer::SetX(mainCamera->node, x);
    ExtensionContainer::SetX(bgTr, x);
}

// A strong shake that is cut short must leave neither its flag nor its last jolt behind.
void CameraManager::StopMoving() {
    Tween::KillAll(mainCamera->node);
    if (std::exchange(isHardShaking, false)) {
        mainCamera->node->SetPosition(defaultPos);
    }
}

void CameraManager::Shake() {
    if (isZooming || isHardShaking || !isCameraShake) {
        return;
    }
    StopMoving();
    const Ref<Node> camera = mainCamera->node;
    const float restX = GetCameraPosX();
    Tween::MoveX(camera, restX + kShakeDistance, kShakeOutSeconds).OnComplete([camera, restX] {
        Tween::MoveX(camera, restX, kShakeBackSeconds);
    });
}

void CameraManager::HardShake() {
    if (isZooming || !isCameraShake) {
        return;
    }
    StopMoving();
    isHardShaking = true;
    Tween::Shake(mainCamera->node, kHardShakeSeconds, kHardShakeStrength, kHardShakeVibrato).OnComplete([this] {
        ExtensionContainer::SetX(mainCamera->node, GetCameraPosX());
        isHardShaking = false;
    });
}

void CameraManager::ZoomIn(Vector3 targetPos) {
    isZooming = true;
    StopMoving();
    Tween::Move(mainCamera->node, {targetPos.Flat() + kZoomOffset, kCameraDepth}, kZoomSeconds).SetUnscaled();
    TweenSize(mainCamera, kZoomedSize).SetUnscaled();
}

// The window may change its size on the way back, so the zoom ends at the rest that it has then.
void CameraManager::ZoomOut() {
    Tween::Move(mainCamera->node, defaultPos, kZoomSeconds);
    TweenSize(mainCamera, RestSize()).OnComplete([this] {
        isZooming = false;
        Tween::KillAll(mainCamera->node);
        mainCamera->node->SetPosition(defaultPos);
        mainCamera->orthographicSize = RestSize();
    });
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(CameraManager::isCameraShake);

}  // namespace

}  // namespace asteron
