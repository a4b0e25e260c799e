#pragma once

#include <string>
#include <vector>

#include "battle/units/base_character_info.h"
#include "stage/enemies/enemy_cuts.h"

namespace asteron {

class BaseEnemyManager;
class Figure;
struct EnemyData;

/// An enemy on the field, from the pool "Enemy". It shows each hit and hands what it lost to the enemy side, which
/// keeps the bars and pays for the kill. Its `curHp` is what is left of health and shield together.
class EnemyInfo : public BaseCharacterInfo {
    COMPONENT(EnemyInfo, BaseCharacterInfo);

public:
    /// Sets it up from an enemy row or, for the `enemyType` "Character", from a hero row, and lets it enter.
    void Init(const std::string& id) override;
    void InitByDealRankEnemy(const std::string& id);

    /// These three do nothing unless it is the target of a running fight.
    void GetDamage(const BigInteger& damage, bool isCritical, bool isSuperCritical, Vector2 targetPos,
                   E::Attribute attackerAttribute, E::Direction damageFrameDir) override;
    void RemoveShieldPer(int removePer, Vector2 targetPos) override;
    void RemoveHpPer(float removePer, Vector2 targetPos) override;

    /// Dies at once, as a kill, to make room for the boss.
    void DieImmediate();
    /// For an enemy that the cuts killed at its spawn: it stops coming on stage before it is the target, without health
    /// and with its boss card folded. The enemy side then counts the kill and has it `ShowDeath`.
    void StopEntering();
    /// The fall of a killed enemy, after which it goes back to its pool.
    void ShowDeath();
    void Escape();

    /// Jerks sideways from its place and back.
    void Nudge(float distance);
    void PlayAttack(bool isCritical);

    /// Events of its clips.
    void EnemyDelayAttack() override;
    void AttackStart();
    void AttackFinish();
    void IdleStart();

    bool IsEnemy() const override { return true; }
    bool IsBoss() const override { return isBoss; }

    bool isBoss = false;
    /// Its critical hits are wound up by the clip "Attack" and land at that clip's event.
    bool isHaveAttackSpine = false;
    /// What it entered with, after the relics' cuts.
    EnemyVitals startVitals;

    /// A row's controller name that stands for any of the side's looks.
    static constexpr const char* kAnyLook = "Random";
    /// The looks that a row's unit may take, given the side's list for `kAnyLook`; never empty.
    static std::vector<std::string> LooksOf(const EnemyData& row, const std::vector<std::string>& anyLooks);

protected:
    /// Brings a unit made from an enemy row on stage; it ends with `BecomeTarget`.
    virtual void Enter();
    /// Shows the unit's death, after the enemy side has been told of it.
    void DieDirection();
    void BecomeTarget();
    void OnDisable() override;

    /// The node "Sprite", which entrances and hits move inside the unit.
    Ref<Figure> figure;

private:
    static Ref<BaseEnemyManager> Side();

    // Set-up and entrances: enemy_info_set_up.cpp
    void BeginSetUp(const std::string& newId);
    void SetUpFromEnemyRow();
    void SetUpFromHeroRow();
    void SetStats(const EnemyData& row);
    void SetVitals(const EnemyVitals& uncut, bool usesBossCuts);
    void SetLook(const EnemyData& row);
    void PlaceShadow(Vector2 position, Vector2 scale);
    void MakeHeroFigures(const std::string& costume);
    void SlideIn(const Ref<Node>& part, float fromX, Action onArrival);
    void JumpIn(Action onArrival);
    void DropIn(bool bounces);
    void CheckIvanCastingBuff();
    Routine CoSetRotateParentPos();
    Routine CoLocalColorTween(int enemyIndex);

    // Hits, death and escape: enemy_info.cpp
    bool CanBeHit() const;
    void ShowImpact(Vector2 position, bool isHeavy);
    void Flinch(float recoil);
    BigInteger StopAtStoryPause(const BigInteger& damage) const;
    /// Dies of a blow that took everything that was left.
    void DieOf(BigInteger blow);
    void ReportDeath(const BigInteger& lastDamage, const BigInteger& blow);
    void FoldBossCard() const;
    void ResetLook();
    Routine CoDieTweenByDealRank();

    /// The pivot of the death motion.
    Ref<Node> rotateParentTr;
    /// The parents of a hero's figures.
    Ref<Node> spineParentTr;
    Ref<Node> attackSpineParentTr;
    Ref<Node> smokeParticle;
    /// Where it stands; every jerk starts from here.
    Vector3 homePos;
    std::string hitAnimName;
    bool isAttacking = false;
};

}  // namespace asteron
