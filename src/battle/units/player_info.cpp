/*
 * Runs the main hero's attack loop, which counts fixed steps up to `attackTerm` and then strikes
 * the current target directly, with no dash or projectile. The term comes from the account's speed
 * upgrade and is refreshed whenever the stats are read, so it is set before the first attack. The
 * fever punch is a skill of its own beside the loop, and `StopAttack` ends both.
 */
#include "battle/units/player_info.h"

#include "base/random.h"
#include "battle/mode_controller.h"
#include "core/rules/growth.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"

namespace asteron::Battle {
namespace {

/// He runs in once in so many entrances, and jumps otherwise.
constexpr int kEntrancesPerRun = 4;
constexpr float kMaxJumpDelay = 0.2f;

constexpr int kAttackAnimations = 4;
constexpr float kNudgeDistance = 0.1f;
constexpr float kNudgeSeconds = 0.05f;

}  // namespace

DESCRIBE(PlayerInfo) {}

BigInteger PlayerInfo::ReadStats(const Row<PlayerCharacterData>& hero) {
    RefreshAttackTerm();
    return HeroUnit::ReadStats(hero);
}

void PlayerInfo::RefreshAttackTerm() {
    const Row<FeverRizuruData> upgrade = GetRow<FeverRizuruData>("RiZuru_attack_speed");
    const int level = asteron::PlayerInfo()->battle_speed_level;
    const float attacksPerSecond =
        CommonUtil::GetGrowthValue(upgrade->status_a_val, upgrade->status_a_growth, level, 1);
    // 2.5 attacks a second make a term of 0.4 seconds. A rate of zero or less gives one attack a
    // second and avoids the division.
    attackTerm = attacksPerSecond > 0 ? 1 / attacksPerSecond : 1;
}

void PlayerInfo::Equip(const CharacterData& row) {
    // The main hero's own family has the fever punch, made once and kept through later calls. Any
    // other look gets a projectile pool, and its sprite renderer is turned off.
    if (!IsOfFamily(row.anim_controller_name, kMainHeroFamily)) {
        CreateProjectilePool(row.projectile_name);
        spriteRenderer->SetEnabled(false);
    } else if (!feverPunch) {
        feverPunch = SkillFactory::Create("FeverPunch");
        feverPunch->SetAttacker(this);
    }
    CreateAttackEffectPool(row.attack_effect_prefab);
}

void PlayerInfo::AppearToStage() {
    // The draw runs from 0 to 3 and only 0 means a run, so three entrances in four are jumps.
    const bool jumps = Random::Range(0, kEntrancesPerRun) != 0;
    Enter(jumps, jumps ? Random::Range(0.0f, kMaxJumpDelay) : 0);
}

bool PlayerInfo::MayStartAttack() const {
    return !ModeController::Current() || ModeController::Current()->IsFighting();
}

void PlayerInfo::StartAttack() {
    if (MayStartAttack()) {
        RestartRoutine(kAutoAttackRoutine, CoAutoAttack());
    }
}

void PlayerInfo::StopAttack() {
    StopRoutine(kAutoAttackRoutine);
    if (feverPunch) {
        feverPunch->Stop();
    }
}

void PlayerInfo::StartFeverAttack() {
    if (feverPunch && !IsCastingSkill()) {
        feverPunch->Cast();
    }
}

Routine PlayerInfo::CoAutoAttack() {
    attackCheckTime = 0;
    while (true) {
        co_await NextFixedStep();
        attackCheckTime += Time::kFixedDelta;
        if (attackCheckTime < attackTerm) {
            continue;
        }
        // Reset even when there is no target, so a new enemy may wait up to a full term for the
        // first blow.
        attackCheckTime = 0;
        if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget()) {
            Attack(target);
        }
    }
}

void PlayerInfo::Attack(const Ref<BaseCharacterInfo>& target) {
    FillFeverGauge();
    // The nudge out and back takes 0.1 seconds. With a term that short or shorter it could not
    // finish before the next attack, so it is left out.
    if (attackTerm > 2 * kNudgeSeconds) {
        Tween::KillAll(node);
        // A nudge cut off halfway would leave the hero off his slot; starting from home keeps the
        // offsets from adding up.
        node->SetPosition(HomePosition());
        Tween::MoveX(node, HomePosition().x + kNudgeDistance, kNudgeSeconds).SetLoops(2, LoopType::Yoyo);
    }
    animator->Play("Attack" + std::to_string(DrawAttackAnimation()));
    Strike(target, RollHit(target), E::Direction::Right);
    SkillTriggerCheck(SkillTrigger::kAttack);
}

int PlayerInfo::DrawAttackAnimation() {
    const int drawn = Random::Range(1, kAttackAnimations + 1);
    if (drawn != beforeAttackAnimIndex) {
        return drawn;
    }
    beforeAttackAnimIndex = drawn % kAttackAnimations + 1;
    return beforeAttackAnimIndex;
}

}  // namespace asteron::Battle
