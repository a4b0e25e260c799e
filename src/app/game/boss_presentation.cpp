// How the stage looks while a boss is on the field.

#include "app/game/game_manager.h"
#include "base/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kMaskAlpha = 0.5f;
constexpr float kMaskSeconds = 0.2f;
constexpr float kTimeOverSeconds = 0.5f;

// The key under which the dust is both started and stopped, so the two calls have to use the same
// one.
constexpr auto kDustRoutine = "CoSpawnDust";
constexpr float kDustSeconds = 3;
constexpr int kMostPuffs = 2;
/// Puffs rise around the enemy's x, and at these heights of the world.
constexpr Rect kDustArea{{-2, -3.5f}, {3, 0.5f}};

Vector3 RandomPuffPosition(float enemyX) {
    const float x = enemyX + Random::Range(kDustArea.min.x, kDustArea.max.x);
    const float y = Random::Range(kDustArea.min.y, kDustArea.max.y);
    return {x, y, static_cast<float>(Random::Range(-1, 1))};
}

}  // namespace

void GameManager::OnBossDirect(bool isActive) {
    // Fades to half cover for a boss and back to clear afterwards.
    Tween::Fade(backgroundMaskSprite, isActive ? kMaskAlpha : 0, kMaskSeconds);
    dustObj->SetActive(isActive);
    if (isActive) {
        // Restarted rather than started, so a second call with true does not leave two dust loops
        // running.
        RestartRoutine(kDustRoutine, CoSpawnDust());
    } else {
        StopRoutine(kDustRoutine);
    }
}

Routine GameManager::CoSpawnDust() {
    // The effect may be switched on before the enemy has become the target.
    co_await Until([this] { return static_cast<bool>(enemyManager->targetEnemyInfo); });
    // The loop follows this one enemy and ends when its reference turns empty, whatever the
    // manager targets by then.
    const Ref<EnemyInfo> enemy = enemyManager->targetEnemyInfo;
    for (int puffs = 0; enemy;) {
        // The + 1 makes room for `kMostPuffs` itself, so each round spawns one or two puffs.
        for (int left = Random::Range(1, kMostPuffs + 1); left > 0; --left) {
            // `puffs` runs on across the rounds, so the pools alternate: Dust0, Dust1, Dust0.
            const char* pool = puffs++ % 2 == 0 ? "Dust0" : "Dust1";
            ObjectPoolContainer::Instance()->Spawn(pool, RandomPuffPosition(enemy->node->Position().x));
        }
        co_await Seconds(kDustSeconds);
    }
}

void GameManager::ShowTimeOver() {
    timeOverImage->SetActive(true);
    timeOverImage->SetColor(kWhite);
    // An earlier showing ends at full alpha; without the reset the next one would have nothing to
    // fade in.
    timeOverImage->SetAlpha(0);
    Tween::Fade(timeOverImage, 1, kTimeOverSeconds);
}

void GameManager::SetActiveReserveObj(bool isActive) {
    // The field is declared as optional, so a layout may come without it.
    if (reserveTextObj) {
        reserveTextObj->SetActive(isActive);
    }
}

}  // namespace asteron
