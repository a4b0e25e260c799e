/*
 * Implements what heroes, enemies and PvP fighters have in common: chained setup, handing over
 * hits, buffs and skill triggers, figures, and object pools. The creator sets the fields first,
 * and the unit notes the name of each pool it asks for. A blow is rolled by RollHit and handed to
 * the target by DealHit. Disabling the unit ends its buffs and clears its skills' objects. Pools
 * are shared by name across units, so destroying a unit removes only those that no other unit of
 * the current team still uses.
 */
#include "battle/units/base_character_info.h"

#include <algorithm>

#include "base/random.h"
#include "battle/assets/character_prefab_container.h"
#include "battle/damage/damage_calculator.h"
#include "battle/mode_controller.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/team/hero_team.h"
#include "battle/units/pvp_unit.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "skills/framework/base_buff.h"
#include "skills/framework/base_skill.h"
#include "ui/display_sprites.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

const std::string kProjectileFolder = "Prefabs/Projectile/";
const std::string kEffectFolder = "Prefabs/Effect/";

constexpr float kNumberSpread = 0.3f;
constexpr float kBossNumberSpread = 1;
constexpr Vector2 kPvPEnemyNumberCenter{1.5f, -1.5f};
constexpr Vector2 kPvPPlayerNumberCenter{-1.5f, -1.5f};

constexpr float kDeathTurn = 90;
constexpr float kDeathTurnSeconds = 0.3f;
constexpr Vector2 kDeathFlight{-20, 5};
constexpr float kDeathFlightSeconds = 0.6f;

// Picks from a square, not a circle: around (1.5, -1.5) with spread 0.3, x falls between 1.2 and
// 1.8 and y between -1.8 and -1.2.
Vector2 PointAround(Vector2 center, float spread) {
    return {Random::Range(center.x - spread, center.x + spread), Random::Range(center.y - spread, center.y + spread)};
}

// The node's position is taken as the feet, so a unit 2 high at y -3.48 has its center at -2.48.
Vector2 BodyCenter(const BaseCharacterInfo& unit) {
    return unit.node->Position().Flat() + Vector2{0, unit.BodyHeight() / 2};
}

// The pool is keyed by the bare name, so a projectile and an effect must not share one. A missing
// prefab makes no pool and raises nothing here.
void CreatePool(const std::string& folder, const std::string& name, int count) {
    if (const Prefab prefab = Prefab::Find(folder + name)) {
        ObjectPoolContainer::Instance()->CreateObjectPool(name, prefab, count);
    }
}

}  // namespace

DESCRIBE(BaseCharacterInfo) {
    OPTIONAL_FIELDS(shadowObj, idleSpineParentObj, attackSpineParentObj, animator, spriteRenderer, moveSpriteRenderer);
    HANDLERS(MeleeAttackEvent, MeleeAttackFinish, ShootProjectile, EnemyDelayAttack);
}

DESCRIBE(PvPUnit) {
    OPTIONAL_FIELDS(attackerMarkObj, targetMarkObj);
}

BaseCharacterInfo& BaseCharacterInfo::SetPlayerCharacterId(std::string value) {
    playerCharacterId = std::move(value);
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetCharacterLevel(int value) {
    characterLevel = value;
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetEnemyType(std::string value) {
    enemyType = std::move(value);
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetCharacterUIInfo(const Ref<CharacterUIInfo>& value) {
    characterUIInfo = value;
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetIndex(int value) {
    index = value;
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetPresetNum(int value) {
    presetNum = value;
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetIgnoreRemovePoolOnDestroy(bool value) {
    isIgnoreRemovePoolOnDestroy = value;
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetPvPTeam(E::PvPTeam value) {
    pvpTeam = value;
    return *this;
}

BaseCharacterInfo& BaseCharacterInfo::SetPvPPos(int value) {
    posIndex = value;
    // The side is read now, so SetPvPTeam has to come first; otherwise an enemy in slot 0 would
    // stand at x -1.5 instead of 1.5. A slot outside 0 to 2 makes at() throw.
    node->SetPosition((pvpTeam == E::PvPTeam::Enemy ? pvpEnemyPosArray : pvpPlayerPosArray).at(posIndex));
    return *this;
}

float BaseCharacterInfo::BodyHeight() const {
    if (const Ref<Figure> figure = node->GetComponentInChildren<Figure>()) {
        return figure->Bounds().Size().y;
    }
    // The sprite's size is local, so it is scaled by the length of the node's world y axis: 2 at a
    // scale of 1.5 gives 3. With neither figure nor sprite the height is 0.
    return spriteRenderer ? spriteRenderer->Size().y * spriteRenderer->node->WorldTransform().yAxis.Length() : 0;
}

Hit BaseCharacterInfo::RollHit(const Ref<BaseCharacterInfo>& target, bool isIgnoreDefence) {
    Hit hit;
    // The calculator returns the damage and fills in the two critical flags of the same roll, so
    // the three belong together.
    hit.damage = DamageCalculator::GetTotalDamage(this, target, hit.isCritical, hit.isSuperCritical, isIgnoreDefence);
    return hit;
}

void BaseCharacterInfo::DealHit(const Ref<BaseCharacterInfo>& target, const Hit& hit, Vector2 point,
                                E::Direction direction) {
    // The attacker is recorded before the damage, because the target may die inside GetDamage and
    // its death should find this unit credited.
    if (const Ref<ModeController> mode = ModeController::Current()) {
        mode->SetRecentAttacker(id);
    }
    target->GetDamage(hit.damage, hit.isCritical, hit.isSuperCritical, point, attribute, direction);
}

void BaseCharacterInfo::SkillTriggerCheck(std::string_view trigger) {
    for (const std::shared_ptr<BaseSkill>& skill : {skill1, skill2, skill3}) {
        if (skill) {
            skill->TriggerCheck(trigger);
        }
    }
}

bool BaseCharacterInfo::CheckSkillCastCondition() const {
    // The gauge lives in the UI info, so a unit without one never meets the condition.
    return skill1 && !skill1->isCasting && characterUIInfo && characterUIInfo->CurSp() >= CharacterUIInfo::kMaxSp;
}

bool BaseCharacterInfo::IsCastingSkill() const {
    return skill1 && skill1->isCasting;
}

void BaseCharacterInfo::ChargeFullSP() {
    if (characterUIInfo) {
        characterUIInfo->ChargeFullSP();
    }
}

bool BaseCharacterInfo::HasBuff(E::BuffType type) const {
    return std::ranges::any_of(buffList, [type](const Ref<BaseBuff>& buff) { return buff->buffType == type; });
}

Ref<BaseBuff> BaseCharacterInfo::FindBuff(std::string_view buffKey) const {
    const auto found =
        std::ranges::find_if(buffList, [&](const Ref<BaseBuff>& buff) { return buff->buffKey == buffKey; });
    return found != buffList.end() ? *found : nullptr;
}

void BaseCharacterInfo::TweenDie() {
    // Both tweens start together and are relative to the present pose. The turn ends after 0.3
    // seconds, halfway through the flight, and the unit itself is not destroyed here.
    Tween::Rotate(node, node->Rotation() + kDeathTurn, kDeathTurnSeconds);
    Tween::Move(node, node->Position().Flat() + kDeathFlight, kDeathFlightSeconds);
}

Vector2 BaseCharacterInfo::GetEnemyDamageFramePos(const Ref<BaseCharacterInfo>& enemy) {
    return PointAround(BodyCenter(*enemy), enemy->IsBoss() ? kBossNumberSpread : kNumberSpread);
}

Vector2 BaseCharacterInfo::GetPlayerDamageFramePos(const Ref<BaseCharacterInfo>& unit) {
    return PointAround(BodyCenter(*unit), kNumberSpread);
}

// PvP numbers start around a fixed point for each side, whatever the height or slot of the unit.
Vector2 BaseCharacterInfo::GetPvPDamageFramePos(E::PvPTeam team) {
    return PointAround(team == E::PvPTeam::Enemy ? kPvPEnemyNumberCenter : kPvPPlayerNumberCenter, kNumberSpread);
}

// Has to run before SetCostume, which uses the animator and the figure parents. The two sprite
// nodes must exist, since their components are fetched at once.
void BaseCharacterInfo::FindParts() {
    animator = GetComponent<Animator>();
    shadowObj = node->Find("Shadow");
    idleSpineParentObj = node->Find("IdleFigure");
    attackSpineParentObj = node->Find("AttackFigure");
    spriteRenderer = node->Find("Sprite")->GetComponent<SpriteRenderer>();
    moveSpriteRenderer = node->Find("MoveSprite")->GetComponent<SpriteRenderer>();
}

void BaseCharacterInfo::SetCostume(const std::string& cosId) {
    using CharacterPrefabContainer::GetSpinePrefab;
    using CharacterPrefabContainer::PrefabType;

    // On the first call costumeId is empty and may equal an empty cosId. Without the first test,
    // the hero's own look would then never be loaded.
    if (!costumeId.empty() && costumeId == cosId) {
        return;
    }
    // The resolved key is stored, not the argument, and everything below looks up by that key.
    costumeId = CharacterPrefabContainer::GetCostumeId(cosId, id);
    animator->SetController(CommonUtil::GetAnimatorController(costumeId));

    if (!GetSpinePrefab(costumeId, PrefabType::Idle)) {
        return;
    }
    idleSpineMeshRenderer = ShowHeroFigure(idleSpineParentObj, costumeId, PrefabType::Idle);
    spineObj = idleSpineMeshRenderer->node;

    // The attack figure is optional. Without it, spineObj stays on the idle figure and
    // spineAnimator is left as it was.
    if (!GetSpinePrefab(costumeId, PrefabType::Attack)) {
        return;
    }
    attackSpineMeshRenderer = ShowHeroFigure(attackSpineParentObj, costumeId, PrefabType::Attack);
    spineObj = attackSpineMeshRenderer->node;
    spineAnimator = spineObj->GetComponent<Animator>();
}

void BaseCharacterInfo::SetFlash(Color flash) {
    for (const Ref<Figure>& figure : {idleSpineMeshRenderer, attackSpineMeshRenderer}) {
        if (figure) {
            figure->flash = flash;
        }
    }
}

void BaseCharacterInfo::AddEffectPool(const std::string& key, int count) {
    // The first count stands: asking for 5 copies and later for 20 under the same key leaves 5.
    // The key is noted even if no prefab exists.
    if (std::ranges::count(poolKeyForCharacterList, key) == 0) {
        poolKeyForCharacterList.push_back(key);
        CreatePool(kEffectFolder, key, count);
    }
}

void BaseCharacterInfo::CreateProjectilePool(const std::string& name) {
    projectileName = name;
    CreatePool(kProjectileFolder, name, kPoolSize);
}

void BaseCharacterInfo::CreateAttackEffectPool(const std::string& name) {
    // The name is stored even when another unit has already made the pool, so that UsesPool counts
    // this unit as a user too.
    normalAttackEffectPoolKey = name;
    if (!ObjectPoolContainer::Instance()->ContainsKey(name)) {
        CreatePool(kEffectFolder, name, kPoolSize);
    }
}

bool BaseCharacterInfo::UsesPool(const std::string& key) const {
    return key == projectileName || key == normalAttackEffectPoolKey ||
           std::ranges::count(poolKeyForCharacterList, key) > 0;
}

void BaseCharacterInfo::OnDisable() {
    // Works on a copy, newest buff first, because ending a buff may take it out of buffList and
    // upset a loop over the list itself.
    for (const Ref<BaseBuff>& buff : std::vector(buffList.rbegin(), buffList.rend())) {
        if (buff) {
            buff->FinishBuffTime();
        }
    }
    // Drops whatever the buffs did not remove themselves.
    buffList.clear();

    for (const std::shared_ptr<BaseSkill>& skill : {skill1, skill2, skill3}) {
        if (skill) {
            skill->RemoveObjects();
        }
    }
}

void BaseCharacterInfo::OnDestroy() {
    if (isIgnoreRemovePoolOnDestroy || !ObjectPoolContainer::IsInstance()) {
        return;
    }
    std::vector<std::string> keys = poolKeyForCharacterList;
    keys.push_back(projectileName);
    // Without a current team, as in PvP, the attack effect's pool is left in place.
    if (HeroTeam::Current()) {
        keys.push_back(normalAttackEffectPoolKey);
    }
    // This unit may still be listed in the team, so it is left out of the check. If two heroes
    // share a projectile, destroying the first keeps the pool and destroying the second removes
    // it. With no team, nobody holds a pool back.
    const std::vector<Ref<BaseCharacterInfo>> team = HeroTeam::CurrentUnits();
    for (const std::string& key : keys) {
        const auto stillUses = [&](const Ref<BaseCharacterInfo>& unit) {
            return unit && unit != this && unit->UsesPool(key);
        };
        if (std::ranges::none_of(team, stillUses)) {
            ObjectPoolContainer::Instance()->RemovePool(key);
        }
    }
}

}  // namespace asteron
