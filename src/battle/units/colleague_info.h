#pragma once

#include <map>

#include "battle/units/hero_unit.h"
#include "engine/sprite.h"

namespace asteron {

/// Every hero but the main one. A melee hero dashes to the enemy and strikes; a ranged one fires projectiles.
class ColleagueInfo : public HeroUnit {
    COMPONENT(ColleagueInfo, HeroUnit);

public:
    /// The light on a hero who is hidden in the shadows.
    static constexpr Color kHiddenFlash{0, 0, 0.45f};

    /// Where a melee hero strikes from, in front of the team.
    static Vector3 RandomStrikeSpot();

    /// Instead of `Init`, for a guest who joins a story fight: its stats come from the table and `characterLevel`.
    void AddInit(const std::string& characterId);

    void Init(const std::string& ownedHeroId) override;
    void GetDamage(const BigInteger& damage, bool isCritical, bool isSuperCritical, Vector2 targetPos,
                   E::Attribute attackerAttribute, E::Direction damageFrameDir) override;
    void AppearToStage() override;
    void StartAttack() override;
    void StopAttack() override;
    void MeleeAttackEvent() override;
    void MeleeAttackFinish() override;
    void ShootProjectile() override;
    Ref<Animator> GetAttackSpineAnimator() const override { return spineAnimator; }
    bool IsColleague() const override { return true; }

    /// From the start of a strike or a flurry until the hero is back on its slot.
    bool isMeleeAttacking = false;

protected:
    /// In the main battles, and in a story while its fight runs.
    virtual bool MayStartAttack() const;

    /// In a story a melee hero stays at the enemy and strikes without pause.
    virtual bool FightsInFlurry() const;

    /// In a story and in the gold land.
    virtual bool FillsFeverGauge() const;

    /// The side to which the number of a melee hit flies.
    virtual E::Direction MeleeNumberDirection() const { return E::Direction::Left; }

    void Equip(const CharacterData& row) override;
    Color RestingFlash() const override;

private:
    Routine CoAutoAttack();
    Routine CoMeleeAttack();
    Routine CoAwaitFlurry();
    Routine CoFlurry();
    Sprite FlurryFrame(std::string_view suffix) const;
    bool HasStunBonusOn(const Ref<BaseCharacterInfo>& target) const;

    /// The frames of the flurry, by name.
    std::map<std::string, Sprite> attackSpriteDic;
    /// The move at the strike spot, which must not outlast the strike.
    Tween strikeTweener;
};

}  // namespace asteron
