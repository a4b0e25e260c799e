#pragma once

#include "battle/units/pvp_unit.h"
#include "core/schema/records/pvp.h"
#include "core/store/row.h"
#include "engine/tween/tween.h"

namespace asteron {

struct CharacterData;

/// A fighter of the replay. It decides nothing: every number that it shows comes from a turn record.
class PvPChaInfo : public PvPUnit {
    COMPONENT(PvPChaInfo, PvPUnit);

public:
    /// The preset's health, before the arena's factor.
    PvPChaInfo& SetPvPCharacterHp(BigInteger hp);

    void Init(const std::string& unitId) override;
    Ref<Animator> GetAttackSpineAnimator() const override;

    /// Starts one of its own turns, and answers the seconds until the next may follow.
    float Play(const S::PvPFlowStruct& flow);

    using PvPUnit::GetDamage;
    void GetDamage(const BigInteger& damage) override;
    void RecoveryHp(const BigInteger& amount) override;

    Ref<Node> hpBarParentObj;

private:
    void PvPBaseInit(const Row<CharacterData>& characterData);
    void FillCell(const Row<CharacterData>& characterData);
    void SetCurHp(const BigInteger& value);
    Routine CoNormalAttack(S::PvPFlowStruct flow);
    void TakeHit(const S::DamageStruct& hit);
    Routine CoHit();
    void Flash();
    void Fall();

    Ref<Node> hpBarMaskRectTr;
    Ref<Node> hpBarRectTr;
    Tween damageTweener;
    BigInteger pvpCharacterHp;
};

}  // namespace asteron
