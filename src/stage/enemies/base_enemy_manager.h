#pragma once

#include <string>

#include "base/big_integer.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"
#include "stage/enemies/enemy_cuts.h"

namespace asteron {

class BaseCharacterInfo;
class EnemyInfo;
class EnemyStatusView;
class StageBossUIInfo;
class WeaknessUIInfo;

/// What every enemy side does with the one enemy on the field: it keeps that enemy's health and shield, lets it attack
/// on a beat, and offers its weak points. A subclass brings the enemies and says what a kill means.
class BaseEnemyManager : public Component {
    COMPONENT(BaseEnemyManager, Component);

public:
    /// The enemy side of this scene, the stage's or the tower's; or none.
    static Ref<BaseEnemyManager> Current() { return current; }
    /// The enemy that heroes and skills hit; none between enemies and in a scene without an enemy side.
    static Ref<EnemyInfo> CurrentTarget();

    /// The first fighting hero of that family who has a second passive, or none. Some passives act on the enemy side.
    static Ref<BaseCharacterInfo> FindHeroWithThirdSkill(std::string_view family);

    Ref<EnemyInfo> GetTarget() const;
    void SetTargetEnemyInfo(const Ref<EnemyInfo>& enemyInfo);

    void RefreshEnemyRelic();
    /// The health and shield that an enemy starts with under the player's relics.
    EnemyVitals Cut(const EnemyVitals& uncut, E::Attribute attribute, bool isBoss) const;

    /// Takes `damage` from the shield, and the rest from health. `dieEnemyInfo` is the unit when this hit killed it.
    /// The deal rank credits the whole `blow`, which may be more than what was left to take.
    void GetDamage(const BigInteger& damage, const Ref<EnemyInfo>& dieEnemyInfo, const BigInteger& blow);
    void GetDamage(const BigInteger& damage, const Ref<EnemyInfo>& dieEnemyInfo) {
        GetDamage(damage, dieEnemyInfo, damage);
    }
    /// Takes it from health, past the shield.
    void RemoveHp(const BigInteger& damage);

    const BigInteger& EnemyTotalCurHp() const { return enemyTotalCurHp; }
    const BigInteger& EnemyTotalCurShield() const { return enemyTotalCurShield; }

    void StartAttack();
    void StopAttack();
    /// Lands the critical hit that the enemy's attack animation has been winding up.
    void DelayAttack();

    /// One tap on the weak point.
    void GetDamageByWeaknessPoint();

    /// Lets the enemy on the field, if any, flee after a lost time limit.
    void EnemyEscape();

    /// A normal enemy has finished entering and is the target.
    virtual void OnNormalEnemyEntered() {}

    /// None until an enemy has finished entering.
    Ref<EnemyInfo> targetEnemyInfo;
    /// Where every enemy stands.
    Vector3 defaultPos{3, -3.48f, -0.0348f};
    /// What a row's controller name "Random" stands for.
    std::vector<std::string> randomControllerNames;
    Ref<StageBossUIInfo> stageBossUIInfo;

    /// Raised with 1 at every death.
    Event<int> sleepModeAction;
    /// Raised in the deal rank with every blow that the enemy takes, in full even where it kills with less.
    Event<const BigInteger&> dealRankHitAction;

protected:
    /// An override calls this first.
    void Awake() override;

    /// The health total has reached zero; once for each enemy.
    virtual void OnKill() = 0;
    /// A hit left the enemy alive; it has not been taken off the totals yet.
    virtual void OnHitSurvived() {}
    /// Seconds between attack attempts.
    virtual float AttackTerm() const;
    virtual bool UsesBossCuts(bool isBoss) const { return isBoss; }

    /// An inactive unit from the pool, standing at `defaultPos`.
    Ref<EnemyInfo> PopEnemy(std::string_view poolName, int level, const std::string& enemyType) const;
    /// Empties the totals without a kill, for the time between enemies.
    void ClearTotals();
    /// Takes the totals, the bars and the attribute icon from a unit that has just been set up, as the last step of its
    /// spawn: an enemy that the cuts left without health dies here, or once a held fight goes on, and its kill goes on
    /// to whatever comes next.
    void TrackEnemy(const Ref<EnemyInfo>& enemy);
    void ReplaySpawnEffect();

    /// Starts offering weak points once the shield is gone and health is down to that fraction of its maximum.
    void CheckWeaknessPoint(float hpFraction);

    Ref<EnemyStatusView> statusView;
    /// How much sooner the relics make enemies come, in percent.
    float enemyAppearanceSpeedRelicPer = 0;

private:
    void SetEnemyTotalCurHp(const BigInteger& hp);
    void SetEnemyTotalCurShield(const BigInteger& shield);
    void ReleaseDeadTarget();
    void KillAtSpawn(const Ref<EnemyInfo>& enemy);
    Routine CoKillAtSpawnOnceFighting(Ref<EnemyInfo> enemy);
    void ReportDealRankHit(const BigInteger& damage);

    Routine CoAutoAttack();
    void AttemptAttack();
    void HitHero(const Ref<BaseCharacterInfo>& hero, const BigInteger& damage, bool isCritical, bool isSuperCritical);

    Routine CoCheckWeaknessPointState();

    static inline Ref<BaseEnemyManager> current;

    Ref<WeaknessUIInfo> weaknessUIInfo;
    /// Set by the first check on an enemy, cleared by its death.
    bool isStartWeaknessPoint = false;
    Prefab spawnerPrefab;
    Ref<Node> spawnerObj;

    EnemyCuts cuts;
    /// The maxima are uncut, so the bars of a cut enemy start short of full.
    BigInteger enemyTotalCurShield;
    BigInteger enemyTotalMaxShield;
    BigInteger enemyTotalCurHp;
    BigInteger enemyTotalMaxHp;

    /// Seconds gathered toward the next attack attempt.
    float checkTime = 0;
    Ref<BaseCharacterInfo> delayPlayerInfo;
    BigInteger delayTotalDamage;
};

}  // namespace asteron
