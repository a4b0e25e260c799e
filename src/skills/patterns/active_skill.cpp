/*
 * Runs a hero's active skill along two paths. On the stage, Cast leads through StartSkillTime to
 * CoRun, which awaits the skill's own CoSkill and then calls FinishSkillTime; in a replay, the
 * Cast that takes a flow starts CoReplay and leaves the casting state alone. The flags isCasting
 * and hasRun tell the end of a move and Stop whether there is something to wind up. ReturningSkill
 * adds the way back to the old position, and EmpoweredAttackSkill supplies a move made of timed
 * attacks.
 */
#include "skills/patterns/active_skill.h"

#include "base/random.h"
#include "battle/mode_controller.h"
#include "battle/units/hero_unit.h"
#include "engine/animation/animator.h"
#include "skills/framework/skill_extension.h"

namespace asteron {
namespace {

constexpr float kMinAttackTerm = 1.3f;
constexpr float kMaxAttackTerm = 1.7f;
constexpr float kStrikeWindUp = 0.5f;
constexpr float kStrikeTurnSeconds = 1.2f;

}  // namespace

void ActiveSkill::Cast() {
    // A fixed time replaces only the countdown. StartSkillTime below still gets act_time from the
    // data, so a skill of fixed length has to ignore that argument in CoSkill.
    if (const std::optional<float> seconds = FixedTime()) {
        BaseSkill::Cast(*seconds);
    } else {
        BaseSkill::Cast();
    }
    StartSkillTime(skillStruct.act_time);
}

void ActiveSkill::StartSkillTime(float time) {
    attacker->StopAttack();
    // The main hero's fever punch has stopped with his attacks, and taken the cell's mark with it.
    ShowSkillOnImage(skillRemainTimeCoroutine.IsRunning());

    isCasting = true;
    // Both flags are set before the routine starts, since CoRun reads isCasting when the move
    // ends.
    hasRun = true;
    AddEffectPools();
    skillCoroutine = StartRoutine(CoRun(time));
}

Routine ActiveSkill::CoRun(float skillTime) {
    co_await CoSkill(skillTime);
    // The last hit may have ended the fight, which stops every skill.
    if (isCasting) {
        FinishSkillTime();
    }
}

void ActiveSkill::FinishSkillTime() {
    BaseSkill::FinishSkillTime();
    skillCoroutine.Stop();
    if (IdlesWhenFinished()) {
        Play("Idle");
    }
    // The hero is restored before the attacks resume, so that the first attack does not start from
    // a place or pose of the move.
    RestoreHero();
    ResumeAttack();
}

void ActiveSkill::Stop() {
    BaseSkill::Stop();
    // A skill that has never run must not touch the hero's pose. The flag is not cleared again, so
    // after the first cast every Stop restores the hero, and RestoreHero has to bear being called
    // repeatedly.
    if (hasRun) {
        skillCoroutine.Stop();
        if (IdlesWhenStopped()) {
            Play("Idle");
        }
        RestoreHero();
    }
}

void ActiveSkill::Play(std::string_view state) const {
    attacker->animator->Play(state);
}

std::optional<Vector2> ActiveSkill::SkillHit(float bonusPer, E::Direction direction) {
    const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
    if (!target) {
        return {};
    }
    // Taken before the hit is dealt, so the answer does not depend on what the hit does to the
    // target.
    const Vector2 point = BaseCharacterInfo::GetEnemyDamageFramePos(target);
    Hit hit = attacker->RollHit(target);
    hit.damage = SkillExtension::ApplyAttackBonus(hit.damage, skillStruct.stage_skill_actions, bonusPer);
    attacker->DealHit(target, hit, point, direction);
    return point;
}

void ActiveSkill::Cast(const S::PvPFlowStruct& flow) {
    AddEffectPools();
    StartRoutine(CoReplay(PvPTurn(*this, flow)));
}

Routine ActiveSkill::CoReplay(PvPTurn turn) {
    turn.Settle();
    co_return;
}

void ReturningSkill::StartSkillTime(float time) {
    // A hero who is still running in would otherwise be left wherever the cast caught it.
    if (const Ref<HeroUnit> hero = attacker.As<HeroUnit>(); hero && Tween::IsTweening(hero->node)) {
        Tween::KillAll(hero->node);
        hero->node->SetPosition(hero->HomePosition());
    }
    ActiveSkill::StartSkillTime(time);
    // Stored after the routine has been started but before the hero should have moved, so a
    // CoSkill that moves him should wait a frame first.
    baseCharacterPos = attacker->node->Position();
}

void ReturningSkill::RestoreHero() {
    // A move still running would carry the hero away again from the position set next.
    Tween::KillAll(attacker->node);
    attacker->node->SetPosition(baseCharacterPos);
}

float EmpoweredAttackSkill::GetPvPSkillTime() {
    return kStrikeTurnSeconds;
}

// Two clocks run here: elapsed counts plain time against skillTime, while gathered runs faster
// with FeverSpeed. At a speed of 2, a term of 1.5 is over after 0.75 seconds. The time is checked
// only between attacks, so with terms of 1.5 at speed 1 and a skillTime of 5 the attacks fall at
// 1.5, 3, 4.5 and 6.
Routine EmpoweredAttackSkill::CoSkill(float skillTime) {
    float gathered = 0;
    for (float elapsed = 0; elapsed < skillTime;) {
        const bool isFirst = elapsed == 0;
        const float term = Random::Range(kMinAttackTerm, kMaxAttackTerm);
        while (gathered < term) {
            co_await NextFixedStep();
            gathered += Time::kFixedDelta * FeverSpeed();
            elapsed += Time::kFixedDelta;
        }
        // The surplus carries over to the next term, so the rounding to fixed steps does not add
        // up.
        gathered -= term;
        if (isFirst) {
            BeforeFirstAttack();
        }
        Play(kSkillState);
    }
}

// The turn and the state name are taken by value, because the routine still needs them after its
// first wait. Lead-in and wind-up use 0.6 of the 1.2 seconds that GetPvPSkillTime reports, which
// leaves 0.6 for holdSeconds.
Routine EmpoweredAttackSkill::CoReplayStrike(PvPTurn turn, std::string state, float holdSeconds) {
    turn.MarkActor();
    Play("Move");
    co_await CoDelay(kReplayLeadIn, true);

    turn.MarkTarget();
    attacker->node->SetPosition(GetMovePos(turn.flow, kReplayReach));
    Play(state);
    co_await CoDelay(kStrikeWindUp, true);

    turn.ShootHit();
    turn.Settle();
    co_await CoDelay(holdSeconds, true);
    turn.End();
}

}  // namespace asteron
