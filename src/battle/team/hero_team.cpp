/*
 * Keeps the heroes' shared health pool and passes team-wide orders on to each unit. Hits and heals
 * both end in SetCharacterTotalCurHp, which caps the value, moves the bar and then tells the
 * subclass through OnHealthChanged. That override may write the pool again, so the notification
 * has to stay the last step.
 */
#include "battle/team/hero_team.h"

#include <algorithm>

#include "base/random.h"
#include "battle/mode_controller.h"
#include "battle/units/base_character_info.h"
#include "core/rules/fixed_point.h"
#include "engine/animation/animator.h"
#include "engine/layout/describe.h"
#include "skills/framework/base_skill.h"

namespace asteron {
namespace {

constexpr float kEmptyBarX = 60;
constexpr float kBarLength = 614;

}  // namespace

DESCRIBE(HeroTeam) {
    OPTIONAL_FIELDS(hpBarRectTr);
}

std::vector<Ref<BaseCharacterInfo>> HeroTeam::CurrentUnits() {
    return current ? current->characterInfoList : std::vector<Ref<BaseCharacterInfo>>();
}

void HeroTeam::SetCharacterTotalCurHp(const BigInteger& value) {
    characterTotalCurHp = BigInteger::Min(value, characterTotalMaxHp);
    // A positive pool implies a positive maximum because of the cap above, so the division never
    // meets zero. Multiplying first keeps the precision: 350 of 1000 gives 35.
    const int percent = characterTotalCurHp > 0 ? (characterTotalCurHp * 100 / characterTotalMaxHp).ToInt() : 0;
    if (hpBarRectTr) {
        // At 50 percent the edge stands at 60 + 614 * 0.5 = 367.
        const float edge = kEmptyBarX + kBarLength * (static_cast<float>(percent) * 0.01f);
        hpBarRectTr->SetAnchoredPosition({edge, hpBarRectTr->AnchoredPosition().y});
    }
    // A potion drunk in here redraws the bar at 100; drawing after this call would put the old
    // percent back.
    OnHealthChanged(percent);
}

void HeroTeam::GetDamage(const BigInteger& damage) {
    if (!ModeController::IsHalted()) {
        SetCharacterTotalCurHp(characterTotalCurHp - damage);
    }
}

void HeroTeam::RecoveryHpPer(int per) {
    // The sum starts from the stored value, even below zero: at -50 of 1000, 20 percent gives 150.
    SetCharacterTotalCurHp(characterTotalCurHp +
                           CommonUtil::Multiply(characterTotalMaxHp, static_cast<float>(per) * 0.01f));
}

Ref<BaseCharacterInfo> HeroTeam::GetTarget() const {
    // Callers must expect null from an empty team.
    return characterInfoList.empty() ? nullptr : Random::Pick(characterInfoList);
}

void HeroTeam::StartAttack() {
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        unit->StartAttack();
    }
}

void HeroTeam::StopAttackAll() {
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        unit->StopAttack();
        if (unit->skill1) {
            unit->skill1->Stop();
        }
        unit->animator->Play("Idle");
    }
}

void HeroTeam::RefreshCharacterStatAll() {
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        unit->RefreshCharacterStat();
    }
}

void HeroTeam::KnockOutAll() {
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        unit->TweenDie();
    }
}

}  // namespace asteron
