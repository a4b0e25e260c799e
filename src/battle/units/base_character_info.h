#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/color.h"
#include "core/schema/enums.h"
#include "engine/component.h"

namespace asteron {

class Animator;
class BaseBuff;
class BaseSkill;
class CharacterUIInfo;
class Figure;
class SpriteRenderer;

/// The words that `SkillTriggerCheck` hands to the skills.
namespace SkillTrigger {

constexpr std::string_view kAttack = "Attack";
constexpr std::string_view kGetDamage = "GetDamage";
constexpr std::string_view kEnemyDead = "EnemyDead";

}  // namespace SkillTrigger

/// What the damage formula made of one blow.
struct Hit {
    BigInteger damage;
    bool isCritical = false;
    bool isSuperCritical = false;
};

/// A point of the battlefield with its depth: what stands lower is drawn in front.
constexpr Vector3 StagePoint(float x, float y) {
    return {x, y, y * 0.01f};
}

/// The component at the top of everything that fights: heroes, enemies and the fighters of a PvP replay.
class BaseCharacterInfo : public Component {
    COMPONENT(BaseCharacterInfo, Component);

public:
    static constexpr std::array<Vector3, 5> playerDefaultPosArray{
        StagePoint(0.5f, -3.48f), StagePoint(-1.74f, -3.12f), StagePoint(-3.51f, -3.47f), StagePoint(-4.63f, -2.76f),
        StagePoint(-6.16f, -3.23f)};
    static constexpr std::array<Vector3, 3> pvpPlayerPosArray{StagePoint(-1.5f, -2.96f), StagePoint(-4, -2.29f),
                                                              StagePoint(-6.39f, -2.96f)};
    static constexpr std::array<Vector3, 3> pvpEnemyPosArray{StagePoint(1.5f, -2.96f), StagePoint(4, -2.29f),
                                                             StagePoint(6.39f, -2.96f)};

    // Set by the creator, before `Init`

    BaseCharacterInfo& SetPlayerCharacterId(std::string value);
    BaseCharacterInfo& SetCharacterLevel(int value);
    BaseCharacterInfo& SetEnemyType(std::string value);
    BaseCharacterInfo& SetCharacterUIInfo(const Ref<CharacterUIInfo>& value);
    BaseCharacterInfo& SetIndex(int value);
    BaseCharacterInfo& SetPresetNum(int value);
    BaseCharacterInfo& SetIgnoreRemovePoolOnDestroy(bool value);
    BaseCharacterInfo& SetPvPTeam(E::PvPTeam value);
    /// Also moves the unit to that slot of its side.
    BaseCharacterInfo& SetPvPPos(int value);

    // What each kind of unit fills in

    virtual void Init(const std::string& unitId) { id = unitId; }
    virtual void GetDamage(const BigInteger& /*damage*/, bool /*isCritical*/, bool /*isSuperCritical*/,
                           Vector2 /*targetPos*/, E::Attribute /*attackerAttribute*/, E::Direction /*damageFrameDir*/) {
    }
    virtual void RemoveShieldPer(int /*removePer*/, Vector2 /*targetPos*/) {}
    virtual void RemoveHpPer(float /*removePer*/, Vector2 /*targetPos*/) {}
    virtual void StartAttack() {}
    virtual void AppearToStage() {}
    virtual void RefreshCharacterStat() {}
    virtual void StartFeverAttack() {}
    virtual void StopAttack() {}
    virtual Ref<Animator> GetAttackSpineAnimator() const { return {}; }

    /// Raised by animation events.
    virtual void MeleeAttackEvent() {}
    virtual void MeleeAttackFinish() {}
    virtual void ShootProjectile() {}
    virtual void EnemyDelayAttack() {}

    /// An enemy's hits get none of the heroes' bonuses, and only a colleague's get the colleague upgrade.
    virtual bool IsEnemy() const { return false; }
    virtual bool IsColleague() const { return false; }
    virtual bool IsBoss() const { return false; }

    /// In world units: that of the first figure on the unit, or else of its sprite.
    virtual float BodyHeight() const;

    // Fighting

    /// One roll of the damage formula against `target`.
    Hit RollHit(const Ref<BaseCharacterInfo>& target, bool isIgnoreDefence = false);

    /// Credits the hit to this unit and hands it to `target`, whose number starts at `point`. The target may die of it.
    void DealHit(const Ref<BaseCharacterInfo>& target, const Hit& hit, Vector2 point,
                 E::Direction direction = E::Direction::Left);

    void SkillTriggerCheck(std::string_view trigger);

    /// Whether the active skill is idle and its gauge is full.
    bool CheckSkillCastCondition() const;
    bool IsCastingSkill() const;
    void ChargeFullSP();

    bool HasBuff(E::BuffType type) const;
    Ref<BaseBuff> FindBuff(std::string_view buffKey) const;

    /// A hero is knocked off the screen.
    void TweenDie();

    /// Random points at which a floating number starts.
    static Vector2 GetEnemyDamageFramePos(const Ref<BaseCharacterInfo>& enemy);
    static Vector2 GetPlayerDamageFramePos(const Ref<BaseCharacterInfo>& unit);
    static Vector2 GetPvPDamageFramePos(E::PvPTeam team);

    // Looks

    /// Takes an owned costume's id, a costume key, or nothing for the hero's own look.
    void SetCostume(const std::string& cosId);

    /// Light added to both figures; black adds none.
    void SetFlash(Color flash);

    /// Makes `count` copies of "Prefabs/Effect/<key>" for one of the unit's skills, once; the pool goes with the unit.
    void AddEffectPool(const std::string& key, int count = kPoolSize);

    /// Rates are in percent.
    BigInteger attack;
    /// Only enemies and PvP fighters have health of their own; a hero's `maxHp` is its share of the team's pool.
    BigInteger curHp;
    BigInteger maxHp;
    /// The maximum from the unit's own stats, of which percentage cuts are taken.
    BigInteger onlyMaxHp;
    BigInteger onlyMaxShield;
    float criticalPer = 0;
    float criticalDamagePer = 0;
    float superCriticalPer = 0;
    float superCriticalDamagePer = 0;
    float defPer = 0;
    E::Attribute attribute = E::Attribute::None;

    /// Seconds gathered toward the next automatic attack.
    float attackCheckTime = 0;

    /// The active skill and the two passives; each may be null.
    std::shared_ptr<BaseSkill> skill1;
    std::shared_ptr<BaseSkill> skill2;
    std::shared_ptr<BaseSkill> skill3;
    /// In the order they joined.
    std::vector<Ref<BaseBuff>> buffList;

    /// The id of the unit's `CharacterData` or `EnemyData` row.
    std::string id;
    /// Empty for enemies and for a story's guest.
    std::string playerCharacterId;
    std::string costumeId;
    /// "Enemy", or "Character" for a story enemy made from a hero's row.
    std::string enemyType;
    int characterLevel = 0;
    /// The team slot; 0 is the main hero's.
    int index = 0;
    /// The preset whose team buffs apply; -1 for none.
    int presetNum = 0;
    E::PvPTeam pvpTeam = E::PvPTeam::Player;
    int posIndex = 0;

    Ref<Node> shadowObj;
    /// The figure made last by `SetCostume`.
    Ref<Node> spineObj;
    Ref<Node> idleSpineParentObj;
    Ref<Node> attackSpineParentObj;
    Ref<Animator> animator;
    /// That of the attack figure, which few looks have.
    Ref<Animator> spineAnimator;
    Ref<Figure> idleSpineMeshRenderer;
    Ref<Figure> attackSpineMeshRenderer;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> moveSpriteRenderer;
    Ref<CharacterUIInfo> characterUIInfo;
    std::string attackAnimName = "Attack";
    bool isMeleeCharacter = false;

    /// The names of the pools that go when the last unit that uses them does.
    std::string projectileName;
    std::string normalAttackEffectPoolKey;
    std::vector<std::string> poolKeyForCharacterList;
    bool isIgnoreRemovePoolOnDestroy = false;

protected:
    static constexpr int kPoolSize = 5;

    /// Ends all buffs.
    void OnDisable() override;
    void OnDestroy() override;

    /// Fills the animator and the drawing parts from the nodes of "Prefabs/Battle/Character".
    void FindParts();

    /// Both store the name, and make no pool when there is no such layout.
    void CreateProjectilePool(const std::string& name);
    void CreateAttackEffectPool(const std::string& name);

private:
    bool UsesPool(const std::string& key) const;
};

}  // namespace asteron
