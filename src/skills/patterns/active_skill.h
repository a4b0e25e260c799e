#pragma once

#include <optional>

#include "skills/framework/pvp_turn.h"
#include "skills/patterns/hero_skill.h"

namespace asteron {

/// The shape of every active skill: it takes its hero over for one routine, and hands it back when that routine ends
/// (`FinishSkillTime`, which restarts the attacks) or is broken off (`Stop`, which leaves that to the caller).
class ActiveSkill : public HeroSkill {
public:
    using BaseSkill::Cast;

    /// Counts the skill's time down on the HUD cell and calls `StartSkillTime` with it.
    void Cast() override;
    void Cast(const S::PvPFlowStruct& flow) override;

    /// Stops the hero's attacks, makes the effect pools and runs `CoSkill`.
    void StartSkillTime(float time) override;
    void FinishSkillTime() override;
    void Stop() override;

protected:
    static constexpr const char* kSkillState = "SkillAttack";
    /// In a replay, how long the mark shows before the actor moves, and how far from its target it stops.
    static constexpr float kReplayLeadIn = 0.1f;
    static constexpr float kReplayReach = 2.5f;

    using HeroSkill::HeroSkill;

    /// The move on the stage; `skillTime` is the data's `act_time`.
    virtual Routine CoSkill(float skillTime) = 0;

    /// The move in a PvP replay. By default there is none, and the turn only takes effect.
    virtual Routine CoReplay(PvPTurn turn);

    /// For a skill of fixed length, the seconds that the HUD cell counts down in place of the data's.
    virtual std::optional<float> FixedTime() const { return {}; }

    /// Whether the hero is put back into "Idle" when the move has run its time, and when it is broken off.
    virtual bool IdlesWhenFinished() const { return true; }
    virtual bool IdlesWhenStopped() const { return true; }
    /// Undoes what the move has changed on the hero, after its pose.
    virtual void RestoreHero() {}
    virtual void ResumeAttack() { attacker->StartAttack(); }

    void Play(std::string_view state) const;

    /// Hits the current enemy for the "attack" action's percentage plus `bonusPer`. Answers where, or nothing when
    /// there is no enemy.
    std::optional<Vector2> SkillHit(float bonusPer = 0, E::Direction direction = E::Direction::Left);

private:
    Routine CoRun(float skillTime);

    RoutineHandle skillCoroutine;
    bool hasRun = false;
};

/// An active skill after which its hero is put back where it stood.
class ReturningSkill : public ActiveSkill {
public:
    void StartSkillTime(float time) override;

protected:
    using ActiveSkill::ActiveSkill;

    void RestoreHero() override;

    Vector3 baseCharacterPos;
};

/// An active skill that plays "SkillAttack" in the rhythm of normal attacks; the clip's events deal the hits.
class EmpoweredAttackSkill : public ActiveSkill {
public:
    float GetPvPSkillTime() override;

protected:
    /// Ends with the first attack at or after `skillTime`.
    Routine CoSkill(float skillTime) override;
    virtual void BeforeFirstAttack() {}

    /// Steps up to the target, plays `state`, shoots once and steps back after `holdSeconds`.
    Routine CoReplayStrike(PvPTurn turn, std::string state, float holdSeconds);
};

}  // namespace asteron
