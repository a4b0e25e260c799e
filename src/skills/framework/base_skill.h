#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "core/schema/records/pvp.h"
#include "core/schema/records/skills.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace asteron {

class BaseCharacterInfo;
class PvPUnit;
struct SkillData;

/// A unit's active or passive skill. Its class is the one that its data names; see skill_factory.h. By itself it only
/// shows the countdown on the unit's HUD cell.
class BaseSkill : public Object {
public:
    ~BaseSkill() override;

    BaseSkill& SetSkillId(std::string value);
    BaseSkill& SetSkillStruct(S::SkillStruct value);
    BaseSkill& SetAttacker(const Ref<BaseCharacterInfo>& value);

    /// Once, for passives only: collects those that an attack triggers.
    virtual void Init();

    /// Takes one of the `SkillTrigger` words.
    virtual void TriggerCheck(std::string_view /*trigger*/) {}

    /// Marks the HUD cell and counts down the skill's time, or that of its first buff.
    virtual void Cast();
    virtual void Cast(float skillTime);
    /// Plays one turn of a PvP replay, and applies its hits and heals exactly once; by itself, at once and unseen.
    virtual void Cast(const S::PvPFlowStruct& flow);

    /// Breaks the skill off; the countdown runs on.
    virtual void Stop();

    /// Sets `isCasting`, and calls `FinishSkillTime` after that many seconds, which fever does not shorten.
    virtual void StartSkillTime(float time);
    virtual void FinishSkillTime();

    /// For a colleague's active skill, just before a hit on its unit is taken.
    virtual void OnUnitHit() {}

    /// Destroys what the skill has left on the field: its unit is going, or has outgrown it.
    virtual void RemoveObjects() {}

    virtual std::string GetSkillDescText(const SkillData& /*skillData*/, const S::SkillStruct& /*sStruct*/) {
        return {};
    }

    // The PvP simulation asks these of skills that have no unit.

    /// Adds the hits to `totalDamage`.
    virtual std::vector<S::DamageStruct> GetPvPDamageStruct(const S::PvPCharacterStruct& caster,
                                                            const S::PvPCharacterStruct& target,
                                                            BigInteger& totalDamage);
    virtual std::vector<S::SplashDamageStruct> GetSplashDamageStruct(
        const S::PvPCharacterStruct& caster, const std::vector<S::PvPCharacterStruct>& splashTargetList);
    virtual std::vector<S::HealStruct> GetHealStruct(const S::PvPCharacterStruct& caster);
    virtual float GetPvPSkillTime() { return 0; }

    /// Puts each buff on its targets, or refreshes the one of the same key. It serves the rush tower too, whose team is
    /// its one hero. `enemyInfo` may be none.
    void CastBuff(const std::vector<S::SkillBuffStruct>& stageBuffList, const Ref<BaseCharacterInfo>& enemyInfo);
    /// The same on the living fighters of a PvP replay, counted in turns.
    void CastPvPBuff(const std::vector<S::SkillBuffStruct>& pvpBuffList, const Ref<BaseCharacterInfo>& targetInfo);

    static void Heal(const std::vector<S::HealStruct>& healList);

    /// The acting fighter's slot, and the place `reviseX` in front of its target's.
    static Vector3 GetBasePos(const S::PvPFlowStruct& flow);
    static Vector3 GetMovePos(const S::PvPFlowStruct& flow, float reviseX);
    static Ref<PvPUnit> GetTargetPvPChaInfo(const S::PvPFlowStruct& flow);
    static Ref<PvPUnit> GetHealTargetPvPChaInfo(E::PvPTeam team, int targetIndex);

    /// 2 during fever, else 1.
    static float FeverSpeed();

    /// Waits in fixed steps; with `isCheckFever`, half as long during fever.
    static Routine CoDelay(float delay, bool isCheckFever);

    /// Runs a routine on the skill's unit. It ends with the unit or with the skill, so it may use `this`.
    RoutineHandle StartRoutine(Routine routine);

    /// None for a skill that is made only for its numbers or its description.
    Ref<BaseCharacterInfo> attacker;
    std::string skillId;
    S::SkillStruct skillStruct;
    bool isCasting = false;
    std::vector<S::SkillPassiveStruct> attackTriggerPassiveList;

protected:
    virtual bool IgnoresPvPDefence() const { return false; }

    void ShowSkillOnImage(bool isShown);

    RoutineHandle skillTimeCoroutine;
    RoutineHandle skillRemainTimeCoroutine;

private:
    Routine CoSkillTime(float time);
    Routine CoSkillRemainTime(float skillTime);

    std::vector<RoutineHandle> routines;
};

}  // namespace asteron
