#pragma once

#include "battle/units/base_character_info.h"
#include "core/store/row.h"
#include "engine/tween/tween.h"

namespace asteron {

struct CharacterData;
struct PlayerCharacterData;

/// What the main hero and the colleagues share: their stats, skills and HUD cell, their entrance, and taking a hit.
class HeroUnit : public BaseCharacterInfo {
    COMPONENT(HeroUnit, BaseCharacterInfo);

public:
    /// A copy of the character template with a `Unit` on it, waiting for its setters and `Init`.
    template <class Unit>
    static Ref<Unit> Create() {
        return CreateNode()->AddComponent<Unit>();
    }

    /// Builds the unit from an owned hero and sends it on stage.
    void Init(const std::string& ownedHeroId) override;

    /// The hit goes to the team's pool.
    void GetDamage(const BigInteger& damage, bool isCritical, bool isSuperCritical, Vector2 targetPos,
                   E::Attribute attackerAttribute, E::Direction damageFrameDir) override;

    /// Recomputes the stats; after a grade up it first rebuilds the skills and the look.
    void RefreshCharacterStat() override;

    void ShootProjectile() override;

    /// Where the hero stands between attacks.
    virtual Vector3 HomePosition() const { return playerDefaultPosArray.at(index); }

protected:
    static constexpr const char* kAutoAttackRoutine = "CoAutoAttack";
    /// The skill id of an empty slot.
    static constexpr const char* kNoSkill = "-1";

    /// Makes what the hero attacks with, once it wears its costume; again after a grade up.
    virtual void Equip(const CharacterData& row) = 0;

    /// Takes the attack and the critical rates from the hero's final stats, and answers its final health.
    virtual BigInteger ReadStats(const Row<PlayerCharacterData>& hero);

    /// The light on the figures to which a hit's flash returns.
    virtual Color RestingFlash() const { return kBlack; }

    /// The part of the set-up that a story's guest shares.
    void SetUp(const Row<CharacterData>& row, const std::string& costume);

    /// Runs or jumps in from the left after `delay` seconds, and then starts attacking.
    void Enter(bool jumps, float delay);

    /// Lands a normal hit with the hero's hit effect.
    void Strike(const Ref<BaseCharacterInfo>& target, const Hit& hit, E::Direction direction);

    static void FillFeverGauge();

private:
    static Ref<Node> CreateNode();

    void BuildSkills(const CharacterData& row);
    void BecomeNextGrade(const PlayerCharacterData& hero);
    void DressCell(const Row<CharacterData>& row);
    void ShowGradeAndLevel(const Row<CharacterData>& row);
    void FlashRed();

    Tween damageTweener;
};

}  // namespace asteron
