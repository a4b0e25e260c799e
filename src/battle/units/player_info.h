#pragma once

#include "battle/units/hero_unit.h"

// In a namespace of its own, since `PlayerInfo()` is the account row.
namespace asteron::Battle {

/// The main hero. He attacks on a fixed rhythm, fills the fever gauge with every hit and carries the fever punch.
class PlayerInfo : public HeroUnit {
    COMPONENT(PlayerInfo, HeroUnit);

public:
    void AppearToStage() override;
    void StartAttack() override;
    void StopAttack() override;
    void StartFeverAttack() override;
    Vector3 HomePosition() const override { return playerDefaultPosArray[0]; }

    /// Reads the attack-speed upgrade.
    void RefreshAttackTerm();

    std::shared_ptr<BaseSkill> feverPunch;
    /// Seconds between two automatic attacks.
    float attackTerm = 0;

protected:
    /// False while a story shows its panels.
    virtual bool MayStartAttack() const;

    void Equip(const CharacterData& row) override;
    BigInteger ReadStats(const Row<PlayerCharacterData>& hero) override;

private:
    Routine CoAutoAttack();
    void Attack(const Ref<BaseCharacterInfo>& target);
    int DrawAttackAnimation();

    int beforeAttackAnimIndex = 1;
};

}  // namespace asteron::Battle
