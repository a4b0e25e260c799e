/*
 * Shows hits on the unit, takes them off its `curHp`, and passes them on to the enemy side, which
 * keeps shield and health apart. Hits and skills must pass `CanBeHit` before they show or change
 * anything. A hit that takes the last of `curHp` reports the death first and starts the dying
 * motion afterwards. Death and escape both end by deactivating the unit, and `OnDisable` then
 * returns it to the pool. It keeps its old look there until the next set-up calls `ResetLook`.
 */
#include "stage/enemies/enemy_info.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/random.h"
#include "battle/mode_controller.h"
#include "battle/presentation/camera_manager.h"
#include "battle/presentation/damage_frame_info.h"
#include "core/rules/fixed_point.h"
#include "core/store/net_data_util.h"
#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/enemies/enemy_motions.h"
#include "ui/pools/object_pool_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr std::array kHitSfxs{SFXType::ef_hit_enemy_01, SFXType::ef_hit_enemy_02, SFXType::ef_hit_enemy_03};
constexpr std::array kBloodPools{"Blood0", "Blood1", "Blood2"};
constexpr float kBloodDepth = -0.5f;

constexpr float kHitNudge = 0.1f;
constexpr float kNudgeSeconds = 0.05f;
constexpr std::array kSquashes{Vector2{0.95f, 1}, Vector2{1, 0.95f}};
constexpr float kHeavyRecoil = 0.6f;
constexpr float kMinRecoil = 0.1f;
constexpr float kMaxRecoil = 0.2f;
/// A body further out than this is still entering.
constexpr float kEnteringX = 3;

constexpr float kDealRankDeathSeconds = 0.5f;

constexpr float kEscapeFadeDelay = 0.2f;
constexpr float kEscapeFadeSeconds = 0.2f;
constexpr float kEscapeRise = 3;
constexpr float kEscapeSeconds = 0.5f;

}  // namespace

DESCRIBE(EnemyInfo) {
    FIELDS(figure, rotateParentTr, spineParentTr, attackSpineParentTr, smokeParticle);
    HANDLERS(AttackStart, AttackFinish, IdleStart);
}

Ref<BaseEnemyManager> EnemyInfo::Side() {
    return BaseEnemyManager::Current();
}

// A skill may hold on to a unit that has died, fled, or come out of the pool again as the next enemy.
bool EnemyInfo::CanBeHit() const {
    return !ModeController::HoldsHits() && BaseEnemyManager::CurrentTarget().Get() == this;
}

void EnemyInfo::GetDamage(const BigInteger& damage, bool isCritical, bool isSuperCritical, Vector2 targetPos,
                          E::Attribute attackerAttribute, E::Direction damageFrameDir) {
    if (!CanBeHit()) {
        return;
    }
    // A win over the enemy's attribute only marks the number shown; `damage` is not raised for it
    // here.
    const bool hasAdvantage = NetDataUtil::GetVS(attackerAttribute, attribute) == E::AttributeVSResult::Win;
    DamageFrameInfo::Pop()
        ->SetDirection(damageFrameDir)
        .Show(damage, E::Target::Enemy, targetPos, isCritical, isSuperCritical,
              hasAdvantage ? attackerAttribute : E::Attribute::None);
    ShowImpact(targetPos, isCritical);
    if (isCritical && CameraManager::instance) {
        CameraManager::instance->Shake();
    }

    // Capped first, so `curHp` cannot fall below zero: a blow of 500 against 300 left deals 300,
    // while the full 500 still goes to the side as the blow.
    const BigInteger dealt = StopAtStoryPause(std::min(damage, curHp));
    curHp -= dealt;
    // Comes after `curHp` is lowered, because `Flinch` reads it to tell a killing hit from one
    // that must not break into an attack.
    Flinch(isCritical ? kHeavyRecoil : Random::Range(kMinRecoil, kMaxRecoil));
    if (curHp > 0) {
        Side()->GetDamage(dealt, nullptr, damage);
        return;
    }
    ReportDeath(dealt, damage);
    ShowDeath();
}

void EnemyInfo::ShowDeath() {
    if (ModeController::Is(BattleMode::DealRank)) {
        StartRoutine(CoDieTweenByDealRank());
    } else {
        DieDirection();
    }
}

// A story may break into its fight when the enemy is down to some percentage; the hit stops exactly there.
BigInteger EnemyInfo::StopAtStoryPause(const BigInteger& damage) const {
    const Ref<ModeController> story = ModeController::Current();
    const S::StoryFlowStruct* flow = story ? story->NextStoryFlow() : nullptr;
    // A unit without maximum health is let through here, since the percentage below divides by
    // that maximum.
    if (flow == nullptr || flow->event_type != "BattlePause" ||
        flow->pause_wave != EnemyManager::instance->curWaveCount || onlyMaxHp <= 0) {
        return damage;
    }
    const float pausePercent = flow->pause_hp_per;
    // `curHp` includes the shield but is measured against health alone, so 1000 health with 500
    // shield counts as 150 %.
    if (pausePercent < ((curHp - damage) * 100 / onlyMaxHp).ToFloat()) {
        return damage;
    }
    story->PlayFlow();
    // With 1000 maximum health, a pause at 50 % and 600 left, a hit of 300 would leave 30 %; so
    // 600 - 500 = 100 is dealt and 500 stay. The bound of zero covers a `curHp` already under the
    // mark, where a negative result would heal.
    return std::max(curHp - CommonUtil::Multiply(onlyMaxHp, pausePercent * 0.01f), BigInteger(0));
}

void EnemyInfo::RemoveShieldPer(int removePer, Vector2 targetPos) {
    if (!CanBeHit()) {
        return;
    }
    DamageFrameInfo& number = DamageFrameInfo::Pop()->SetDirection(E::Direction::Left);
    const BigInteger shield = Side()->EnemyTotalCurShield();
    if (shield <= 0) {
        number.ShowShieldPer(0, E::Target::Enemy, targetPos);
        return;
    }
    BigInteger amount = CommonUtil::Multiply(onlyMaxShield, static_cast<float>(removePer) * 0.01f);
    int shownPercent = removePer;
    // With a maximum of 1000 and 120 left, removing 30 % asks for 300 but takes 120 and shows 12.
    // The maximum cannot be zero in this branch, because the amount asked for exceeds a positive
    // shield.
    if (shield < amount) {
        amount = shield;
        shownPercent = (shield * 100 / onlyMaxShield).ToInt();
    }
    number.ShowShieldPer(shownPercent, E::Target::Enemy, targetPos);
    ShowImpact(targetPos, /*isHeavy=*/true);
    // The shield is part of `curHp`, so both must drop by the same amount to stay in step with the
    // side's totals.
    curHp -= amount;
    Flinch(kHeavyRecoil);
    Side()->GetDamage(amount, nullptr);
}

void EnemyInfo::RemoveHpPer(float removePer, Vector2 targetPos) {
    if (!CanBeHit()) {
        return;
    }
    DamageFrameInfo::Pop()->SetDirection(E::Direction::Left).ShowHpPer(removePer, E::Target::Enemy, targetPos);
    ShowImpact(targetPos, /*isHeavy=*/true);

    const BigInteger amount = CommonUtil::Multiply(onlyMaxHp, removePer * 0.01f);
    // Compared with the side's health total, as `curHp` would count the shield: with 200 health
    // and 500 shield, an amount of 250 kills although `curHp` is 700.
    if (amount >= Side()->EnemyTotalCurHp()) {
        // Without health it is dead, however much shield is left.
        DieOf(amount);
        return;
    }
    curHp -= amount;
    Flinch(kHeavyRecoil);
    Side()->RemoveHp(amount);
}

void EnemyInfo::ShowImpact(Vector2 position, bool isHeavy) {
    ObjectPoolContainer::Instance()->Spawn(Random::Pick(kBloodPools), {position, kBloodDepth});
    SoundManager::PlaySFX(isHeavy ? SFXType::ef_enemy_critical_hit_02 : Random::Pick(kHitSfxs));
    Nudge(kHitNudge);
}

void EnemyInfo::Nudge(float distance) {
    // A hit during the previous jerk would otherwise start from a displaced spot, and quick hits
    // would push the unit off its place.
    Tween::KillAll(node);
    node->SetPosition(homePos);
    Tween::MoveX(node, homePos.x + distance, kNudgeSeconds).SetLoops(2, LoopType::Yoyo);
}

// Only a killing hit breaks into an attack.
void EnemyInfo::Flinch(float recoil) {
    if (isAttacking && curHp > 0) {
        return;
    }
    // The hit clip cuts the attack clip short, so `AttackFinish` cannot be relied on to clear
    // this.
    isAttacking = false;
    animator->Play(hitAnimName);
    // Squash and recoil stay on the body until `IdleStart` puts them back.
    figure->node->SetScale(Random::Pick(kSquashes));
    figure->node->SetLocalX(recoil);
}

void EnemyInfo::DieImmediate() {
    DieOf(curHp);
}

// Its entrance would end in `BecomeTarget`, which must never come for a dead unit.
void EnemyInfo::StopEntering() {
    // An enemy enters by moving its figure and a hero by moving `spineParentTr`, so both are
    // stopped.
    for (const Ref<Node>& part : {figure->node, spineParentTr}) {
        Tween::KillAll(part);
        part->ResetLocalPlacement();
    }
    Tween::KillAll(figure);
    figure->SetColor(kWhite);
    curHp = 0;
    FoldBossCard();
}

// `blow` is taken by value because `DieImmediate` passes `curHp` itself, which a reference would
// show as zero once the exchange below has emptied it.
void EnemyInfo::DieOf(BigInteger blow) {
    ReportDeath(std::exchange(curHp, 0), blow);
    DieDirection();
}

void EnemyInfo::ReportDeath(const BigInteger& lastDamage, const BigInteger& blow) {
    FoldBossCard();
    Side()->GetDamage(lastDamage, this, blow);
}

void EnemyInfo::FoldBossCard() const {
    if (isBoss) {
        Side()->stageBossUIInfo->EndTween();
    }
}

void EnemyInfo::DieDirection() {
    animator->Play("Idle");
    shadowObj->SetActive(false);
    EnemyMotions::FlyOff(figure->node, rotateParentTr, /*mayGrow=*/true, [this] { SetActive(false); });
}

Routine EnemyInfo::CoDieTweenByDealRank() {
    animator->Play("Die");
    // This fixed wait, not the end of the clip, decides when the unit leaves.
    co_await Seconds(kDealRankDeathSeconds);
    SetActive(false);
}

void EnemyInfo::Escape() {
    shadowObj->SetActive(false);
    animator->Play("Idle");
    // The fade is over after 0.4 seconds, before the rise ends at 0.5 and deactivates the unit. No
    // death is reported to the side from here.
    Tween::Fade(figure, 0, kEscapeFadeSeconds).SetDelay(kEscapeFadeDelay);
    Tween::MoveY(node, node->Position().y + kEscapeRise, kEscapeSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        SetActive(false);
    });
    FoldBossCard();
}

void EnemyInfo::PlayAttack(bool isCritical) {
    if (ModeController::Is(BattleMode::GoldLand)) {
        animator->Play(isCritical ? "NormalAttack3" : Format("NormalAttack{0}", Random::Range(1, 3)));
    } else {
        animator->Play(attackAnimName);
    }
}

void EnemyInfo::EnemyDelayAttack() {
    Side()->DelayAttack();
}

void EnemyInfo::AttackStart() {
    // Until `AttackFinish`, hits that leave the enemy alive still count and jerk the unit, but
    // `Flinch` does not interrupt the clip.
    isAttacking = true;
}

void EnemyInfo::AttackFinish() {
    isAttacking = false;
    animator->Play("Idle");
}

void EnemyInfo::IdleStart() {
    // In the death motion the body hangs under the pivot, which sets its place and size.
    if (figure->node->Parent() != node) {
        return;
    }
    figure->node->SetScale(1);
    // The largest recoil, 0.6, lies well inside the limit and is undone here; a body further out
    // is left to its entrance, which still has to bring it in.
    if (figure->node->LocalPosition().x < kEnteringX) {
        figure->node->SetLocalX(0);
    }
}

void EnemyInfo::OnDisable() {
    BaseCharacterInfo::OnDisable();
    // A unit can also be disabled when the container no longer exists, and then there is no pool
    // to return to.
    if (ObjectPoolContainer::IsInstance()) {
        ObjectPoolContainer::Instance()->Return(node);
    }
}

void EnemyInfo::ResetLook() {
    for (const Ref<Node>& part : {figure->node, rotateParentTr, spineParentTr}) {
        Tween::KillAll(part);
        part->ResetLocalPlacement();
    }
    Tween::KillAll(node);
    // The death motion may have left the figure under the pivot, and `IdleStart` does nothing
    // until the unit is its parent again.
    figure->node->SetParent(node);
    figure->SetColor(kWhite);
    shadowObj->SetActive(true);
    smokeParticle->SetActive(false);
    // Figures of a hero must not show through when the same unit comes back as something else.
    spineParentTr->DestroyChildren();
    attackSpineParentTr->DestroyChildren();
}

}  // namespace asteron
