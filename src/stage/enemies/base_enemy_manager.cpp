/*
 * Keeps the fight against the current enemy: which one is the target, the shield and hp totals on
 * the status view, the enemy's own attacks and its weak points. An enemy made by PopEnemy enters
 * the totals through TrackEnemy. GetDamage then takes from the shield, whose setter passes any
 * excess on to hp, while RemoveHp takes from hp directly; hp at zero or below calls OnKill.
 * ReleaseDeadTarget clears what belonged to the dead enemy, including a pending blow and the weak
 * point check.
 */
#include "stage/enemies/base_enemy_manager.h"

#include <algorithm>

#include "base/random.h"
#include "battle/mode_controller.h"
#include "battle/team/hero_team.h"
#include "core/rules/fixed_point.h"
#include "core/rules/hero_family.h"
#include "core/rules/item_bonuses.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/layout/describe.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_status_view.h"
#include "stage/weak_points/weakness_ui_info.h"
#include "ui/pools/object_pool_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kCommonAutoAttackTerm = 0.5f;
constexpr float kAttackPercent = 50;
constexpr float kAttackNudge = -0.1f;
constexpr float kHitMarkDepth = -1;

constexpr float kWeaknessDrawSeconds = 1;
constexpr float kWeaknessPercent = 50;
constexpr float kWeaknessTapHpFraction = 0.01f;

}  // namespace

DESCRIBE(BaseEnemyManager) {
    FIELDS(statusView, stageBossUIInfo, weaknessUIInfo, spawnerPrefab);
}

void BaseEnemyManager::Awake() {
    current = this;
    RefreshEnemyRelic();
    spawnerObj = spawnerPrefab.InstantiateInactive();
}

Ref<EnemyInfo> BaseEnemyManager::CurrentTarget() {
    return current ? current->targetEnemyInfo : nullptr;
}

Ref<BaseCharacterInfo> BaseEnemyManager::FindHeroWithThirdSkill(std::string_view family) {
    for (const Ref<BaseCharacterInfo>& hero : HeroTeam::CurrentUnits()) {
        if (hero->skill3 && IsOfFamily(GetRow<CharacterData>(hero->id)->anim_controller_name, family)) {
            return hero;
        }
    }
    return nullptr;
}

Ref<EnemyInfo> BaseEnemyManager::GetTarget() const {
    return targetEnemyInfo;
}

void BaseEnemyManager::SetTargetEnemyInfo(const Ref<EnemyInfo>& enemyInfo) {
    targetEnemyInfo = enemyInfo;
}

void BaseEnemyManager::RefreshEnemyRelic() {
    // Cut works from the copy of the cuts taken here, so changed relics count only after another
    // call.
    enemyAppearanceSpeedRelicPer = CommonUtil::GetRelicStatBonus("enemy_appearance_speed");
    cuts = EnemyCuts::FromRelics();
}

EnemyVitals BaseEnemyManager::Cut(const EnemyVitals& uncut, E::Attribute attribute, bool isBoss) const {
    const bool isUncut = ModeController::Is(BattleMode::DealRank);
    return (isUncut ? EnemyCuts() : cuts).Apply(uncut, attribute, UsesBossCuts(isBoss));
}

Ref<EnemyInfo> BaseEnemyManager::PopEnemy(std::string_view poolName, int level, const std::string& enemyType) const {
    // Only places and sets up the enemy: it is neither the target nor in the totals until
    // SetTargetEnemyInfo and TrackEnemy are called.
    const Ref<EnemyInfo> enemy = ObjectPoolContainer::Instance()->Pop(poolName)->GetComponent<EnemyInfo>();
    enemy->node->SetPosition(defaultPos);
    enemy->SetEnemyType(enemyType).SetCharacterLevel(level);
    return enemy;
}

void BaseEnemyManager::ClearTotals() {
    // Written directly, since the hp setter would take a zero for a kill and call OnKill.
    enemyTotalCurHp = 0;
    enemyTotalCurShield = 0;
}

void BaseEnemyManager::TrackEnemy(const Ref<EnemyInfo>& enemy) {
    statusView->ShowAttribute(enemy->attribute);
    enemyTotalMaxHp = enemy->onlyMaxHp;
    enemyTotalMaxShield = enemy->onlyMaxShield;
    const EnemyVitals& start = enemy->startVitals;
    if (!start.IsDead()) {
        SetEnemyTotalCurHp(start.hp);
        SetEnemyTotalCurShield(start.shield);
        return;
    }
    // Killed as it comes, it dies as of a killing hit: counted and paid for once, and never the target. As a hit, the
    // kill waits while the fight is held; the enemy stands where it came until then.
    enemy->StopEntering();
    if (ModeController::HoldsHits()) {
        StartRoutine(CoKillAtSpawnOnceFighting(enemy));
        return;
    }
    KillAtSpawn(enemy);
}

void BaseEnemyManager::KillAtSpawn(const Ref<EnemyInfo>& enemy) {
    const EnemyVitals& start = enemy->startVitals;
    ReleaseDeadTarget();
    // The shield is floored at zero because the hp below already accounts for the debt. A negative
    // value would also reach the hp setter from here, which could call OnKill a second time.
    SetEnemyTotalCurShield(std::max(start.shield, BigInteger(0)));
    SetEnemyTotalCurHp(start.HpAfterShieldDebt());
    enemy->ShowDeath();
}

Routine BaseEnemyManager::CoKillAtSpawnOnceFighting(Ref<EnemyInfo> enemy) {
    co_await While(ModeController::HoldsHits);
    KillAtSpawn(enemy);
}

void BaseEnemyManager::ReplaySpawnEffect() {
    spawnerObj->SetActive(false);
    spawnerObj->SetPosition(defaultPos);
    spawnerObj->SetActive(true);
}

void BaseEnemyManager::EnemyEscape() {
    if (targetEnemyInfo) {
        targetEnemyInfo->Escape();
    }
    targetEnemyInfo = nullptr;
    delayPlayerInfo = nullptr;
    ReplaySpawnEffect();
}

void BaseEnemyManager::GetDamage(const BigInteger& damage, const Ref<EnemyInfo>& dieEnemyInfo, const BigInteger& blow) {
    if (!targetEnemyInfo) {
        return;
    }
    // The dead enemy is released before the totals change, so targetEnemyInfo is already cleared
    // when OnKill runs. The totals lose damage, while blow goes only to the deal rank report.
    if (dieEnemyInfo == targetEnemyInfo) {
        ReleaseDeadTarget();
    } else {
        OnHitSurvived();
    }
    ReportDealRankHit(blow);
    SetEnemyTotalCurShield(enemyTotalCurShield - damage);
}

void BaseEnemyManager::RemoveHp(const BigInteger& damage) {
    if (!targetEnemyInfo) {
        return;
    }
    ReportDealRankHit(damage);
    SetEnemyTotalCurHp(enemyTotalCurHp - damage);
}

void BaseEnemyManager::ReleaseDeadTarget() {
    delayPlayerInfo = nullptr;
    delayTotalDamage = 0;
    // Cleared before the heroes' triggers, so a skill they set off finds no dead enemy as its
    // target.
    targetEnemyInfo = nullptr;
    for (const Ref<BaseCharacterInfo>& hero : HeroTeam::CurrentUnits()) {
        hero->SkillTriggerCheck(SkillTrigger::kEnemyDead);
    }
    sleepModeAction(1);
    isStartWeaknessPoint = false;
    StopRoutine("CoCheckWeaknessPointState");
}

void BaseEnemyManager::ReportDealRankHit(const BigInteger& damage) {
    if (ModeController::Is(BattleMode::DealRank)) {
        dealRankHitAction(damage);
    }
}

void BaseEnemyManager::SetEnemyTotalCurShield(const BigInteger& shield) {
    // A shield of 30 hit for 50 is stored as 0, and the missing 20 comes off hp. An exact 0 leaves
    // hp alone.
    enemyTotalCurShield = std::max(shield, BigInteger(0));
    statusView->ShowShield(enemyTotalCurShield, enemyTotalMaxShield);
    if (shield < 0) {
        SetEnemyTotalCurHp(enemyTotalCurHp + shield);
    }
}

void BaseEnemyManager::SetEnemyTotalCurHp(const BigInteger& hp) {
    // Hp is kept as given, even below zero. Each call with zero or less counts as a kill, so
    // callers must not set it again for an enemy already counted.
    enemyTotalCurHp = hp;
    statusView->ShowHp(hp, enemyTotalMaxHp);
    if (hp <= 0) {
        SoundManager::PlaySFX(SFXType::ef_destroy_npc);
        OnKill();
    }
}

void BaseEnemyManager::StartAttack() {
    // checkTime is not reset, so time gathered before a restart counts toward the next attack.
    RestartRoutine("CoAutoAttack", CoAutoAttack());
}

void BaseEnemyManager::StopAttack() {
    StopRoutine("CoAutoAttack");
}

float BaseEnemyManager::AttackTerm() const {
    return kCommonAutoAttackTerm;
}

Routine BaseEnemyManager::CoAutoAttack() {
    co_await NextFrame();
    while (true) {
        // The floor of one step keeps the loop from hanging: with a term of zero or less the inner
        // loop would never wait. The term is read anew for each round.
        const float term = std::max(AttackTerm(), Time::kFixedDelta);
        while (checkTime < term) {
            co_await NextFixedStep();
            checkTime += Time::kFixedDelta;
        }
        // Taking off the term instead of zeroing carries the overshoot into the next round, so the
        // average pace holds.
        checkTime -= term;
        AttemptAttack();
    }
}

void BaseEnemyManager::AttemptAttack() {
    const Ref<EnemyInfo> enemy = targetEnemyInfo;
    if (!enemy || enemy->HasBuff(E::BuffType::Stun) || Random::Range(0.0f, 100.0f) >= kAttackPercent) {
        return;
    }
    enemy->Nudge(kAttackNudge);
    const Ref<BaseCharacterInfo> hero = HeroTeam::Current()->GetTarget();
    const Hit hit = enemy->RollHit(hero);
    // A critical from an enemy with an attack animation does not land yet: the hero and damage are
    // stored for DelayAttack. Other hits land at once.
    if (hit.isCritical && enemy->isHaveAttackSpine) {
        delayPlayerInfo = hero;
        delayTotalDamage = hit.damage;
        enemy->animator->Play("Attack");
        return;
    }
    HitHero(hero, hit.damage, hit.isCritical, hit.isSuperCritical);
    enemy->PlayAttack(hit.isCritical);
}

void BaseEnemyManager::DelayAttack() {
    // Death or escape in the meantime clears these, and the blow is lost.
    if (delayPlayerInfo && targetEnemyInfo) {
        HitHero(delayPlayerInfo, delayTotalDamage, /*isCritical=*/true, /*isSuperCritical=*/false);
    }
}

void BaseEnemyManager::HitHero(const Ref<BaseCharacterInfo>& hero, const BigInteger& damage, bool isCritical,
                               bool isSuperCritical) {
    const Vector2 position = BaseCharacterInfo::GetPlayerDamageFramePos(hero);
    // Reads the target's attribute, so callers check for a target first.
    hero->GetDamage(damage, isCritical, isSuperCritical, position, targetEnemyInfo->attribute, E::Direction::Left);
    ObjectPoolContainer::Instance()->Spawn("RedHit", {position, kHitMarkDepth});
}

void BaseEnemyManager::CheckWeaknessPoint(float hpFraction) {
    // Needs a target. With a fraction of 0.3 and 1000 max hp, the check starts at 300 hp or less,
    // once the shield is gone.
    if (enemyTotalCurShield <= 0 && !isStartWeaknessPoint &&
        targetEnemyInfo->curHp <= CommonUtil::Multiply(targetEnemyInfo->onlyMaxHp, hpFraction)) {
        StartRoutine("CoCheckWeaknessPointState", CoCheckWeaknessPointState());
    }
}

// It ends when a story pauses, and the enemy then offers no more weak points: only its death starts the next check.
Routine BaseEnemyManager::CoCheckWeaknessPointState() {
    isStartWeaknessPoint = true;
    const Ref<EnemyInfo> enemy = targetEnemyInfo;
    float sinceDraw = 0;
    while (WeaknessUIInfo::CanShowOn(*enemy)) {
        co_await NextFixedStep();
        sinceDraw += Time::UnscaledDelta();
        if (sinceDraw < kWeaknessDrawSeconds) {
            continue;
        }
        sinceDraw = 0;
        if (Random::Range(0.0f, 100.0f) <= kWeaknessPercent) {
            weaknessUIInfo->Init(enemy);
            // No draw happens while a weak point is up, and the count toward the next one starts
            // again from zero afterwards.
            co_await While([this] { return weaknessUIInfo->isSpawn; });
        }
    }
}

void BaseEnemyManager::GetDamageByWeaknessPoint() {
    // Held locally because the damage may release targetEnemyInfo while this call is still
    // running. A tap on an enemy with 1000 max hp deals 10.
    const Ref<EnemyInfo> enemy = targetEnemyInfo;
    if (!enemy) {
        return;
    }
    weaknessUIInfo->SetActiveWeaknessParticle(false);
    enemy->GetDamage(CommonUtil::Multiply(enemy->onlyMaxHp, kWeaknessTapHpFraction), /*isCritical=*/true,
                     /*isSuperCritical=*/false, BaseCharacterInfo::GetEnemyDamageFramePos(enemy), enemy->attribute,
                     E::Direction::Left);
    weaknessUIInfo->SetActiveWeaknessParticle(true);
}

}  // namespace asteron
