/*
 * Strikes the current target about twenty times a second for as long as the fever lasts. Starting
 * the skill halts the attacker's normal attack and runs CoPunch, which ends through
 * FinishSkillTime, where the normal attack resumes.
 */
#include "base/format.h"
#include "base/random.h"
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/units/base_character_info.h"
#include "engine/animation/animator.h"
#include "skills/framework/skill_factory.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr float kPunchTerm = 0.05f;
constexpr int kPunchClips = 4;
constexpr float kHitMarkDepth = -1;

/// The main hero's attack during fever: a flurry in place of his normal blows.
class FeverPunch : public BaseSkill {
public:
    using BaseSkill::Cast;

    void Cast() override { StartSkillTime(0); }
    void Stop() override;
    void StartSkillTime(float time) override;
    void FinishSkillTime() override;

private:
    Routine CoPunch();
    void Strike();

    RoutineHandle feverPunchCoroutine;
};

REGISTER_SKILL(FeverPunch);

// The time passed in is ignored: isFeverTime alone decides how long CoPunch goes on.
void FeverPunch::StartSkillTime(float) {
    isCasting = true;
    attacker->StopAttack();
    feverPunchCoroutine = StartRoutine(CoPunch());
}

Routine FeverPunch::CoPunch() {
    float clock = 0;
    while (FeverManager::instance->isFeverTime) {
        if (clock < kPunchTerm) {
            co_await NextFixedStep();
            clock += Time::kFixedDelta;
        } else {
            // Subtracting the term instead of zeroing the clock keeps the remainder: a strike at
            // 0.06 leaves 0.01 towards the next. A step of 0.12 would give two strikes with no
            // wait between them.
            clock -= kPunchTerm;
            Strike();
        }
    }
    FinishSkillTime();
}

void FeverPunch::Strike() {
    const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
    // Without a target the beat is spent, not saved up for the next enemy.
    if (!target) {
        return;
    }
    attacker->animator->Play(Format("Attack{0}", Random::Range(1, kPunchClips + 1)));
    const Hit hit = attacker->RollHit(target);
    // Taken before the damage lands, so the damage and the red mark share one point.
    const Vector2 point = BaseCharacterInfo::GetEnemyDamageFramePos(target);
    attacker->DealHit(target, hit, point, E::Direction::Right);
    ObjectPoolContainer::Instance()->Spawn("RedHit", {point, kHitMarkDepth});
    attacker->SkillTriggerCheck(SkillTrigger::kAttack);
}

void FeverPunch::FinishSkillTime() {
    isCasting = false;
    feverPunchCoroutine.Stop();
    attacker->StartAttack();
}

void FeverPunch::Stop() {
    BaseSkill::Stop();
    feverPunchCoroutine.Stop();
}

}  // namespace
}  // namespace asteron
