/*
 * Builds a hero from its data row, brings it on stage and keeps it current as the player upgrades
 * it. `Init` reads the stats, `SetUp` dresses the HUD cell and makes the skills and weapons, and
 * the entrance starts the attacks when it completes. `RefreshCharacterStat` later either adjusts
 * the numbers or, when the row id has changed, rebuilds skills, costume and equipment. Health is
 * pooled: a unit adds its maximum to the team's total, and hits are charged to the team.
 */
#include "battle/units/hero_unit.h"

#include "base/format.h"
#include "base/random.h"
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/presentation/damage_frame_info.h"
#include "battle/team/hero_team.h"
#include "core/rules/final_stats.h"
#include "core/rules/pet_bonuses.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "skills/framework/projectile_info.h"
#include "skills/framework/skill_factory.h"
#include "ui/display_sprites.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

constexpr const char* kTemplate = "Prefabs/Battle/Character";

constexpr Vector3 kOffStage{-15, -3.48f, 0};
constexpr float kRunInSeconds = 0.5f;
constexpr float kJumpInSeconds = 0.3f;
constexpr float kJumpInHeight = 3;
constexpr float kBounceHeight = 0.1f;
constexpr float kBounceSeconds = 0.05f;
constexpr float kSettleSeconds = 0.02f;

constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.2f;

constexpr float kMinMuzzleHeight = 1;
constexpr float kMaxMuzzleHeight = 2;
constexpr float kHitEffectDepth = -1;

/// Skill points a second. A skill without a cool-down is ready again one fixed step after it was cast.
float SkillGaugeRate(const SkillData& skill) {
    // The substitute also keeps the division below from meeting a zero. A cool-down of 10 seconds
    // fills a tenth of `kMaxSp` each second.
    const float cooltime = skill.cooltime > 0 ? skill.cooltime : Time::kFixedDelta;
    const float rate = CharacterUIInfo::kMaxSp / cooltime;
    if (ModeController::Is(BattleMode::CollectEvent)) {
        return rate * ModeController::Current()->SkillChargeSpeed();
    }
    if (ModeController::Is(BattleMode::DealRank)) {
        const float petBonus = CommonUtil::GetPetParticipateValue("DealRank_CoolTime_Down", E::PetPresetType::DealRank);
        // The bonus is a percentage on the rate and not on the time: with 20, a cool-down of 12
        // seconds is over after 10, since 12 / 1.2 = 10.
        return petBonus > 0 ? rate + rate * petBonus * 0.01f : rate;
    }
    return rate;
}

/// How the names of the cell's sprites end for an attribute.
std::string ColorName(E::Attribute attribute) {
    // Whatever is neither fire nor nature comes out blue, so `DressCell` rules out `None` before
    // it asks.
    return attribute == E::Attribute::Fire ? "red" : attribute == E::Attribute::Nature ? "green" : "blue";
}

void Retire(std::shared_ptr<BaseSkill> skill) {
    // Null is fine here: on the first build the slots are still empty.
    if (skill) {
        skill->RemoveObjects();
        // One of its own calls may be on the stack, so it lives to the next frame.
        Delay::Action(0, [skill = std::move(skill)] {});
    }
}

}  // namespace

DESCRIBE(HeroUnit) {}

Ref<Node> HeroUnit::CreateNode() {
    return Prefab::Load(kTemplate).Instantiate();
}

// `presetNum` must be set by now, because the stats are read for that preset.
void HeroUnit::Init(const std::string& ownedHeroId) {
    const Row<PlayerCharacterData> hero = GetRow<PlayerCharacterData>(ownedHeroId);
    playerCharacterId = ownedHeroId;
    id = hero->data_id;
    // Set before `SetUp`, which prints the level in the cell.
    characterLevel = hero->level;
    maxHp = onlyMaxHp = ReadStats(hero);
    SetUp(GetRow<CharacterData>(id), hero->costume_id);
    AppearToStage();
}

// Health is returned and not stored, so that `RefreshCharacterStat` can still compare it with the
// old maximum.
BigInteger HeroUnit::ReadStats(const Row<PlayerCharacterData>& hero) {
    attack = CommonUtil::GetFinalStatBigInteger(hero, E::StatType::attack, presetNum);
    criticalPer = CommonUtil::GetFinalStat(hero, E::StatType::critical_chance, presetNum);
    criticalDamagePer = CommonUtil::GetFinalStat(hero, E::StatType::critical_damage, presetNum);
    superCriticalPer = CommonUtil::GetFinalStat(hero, E::StatType::super_critical_chance, presetNum);
    superCriticalDamagePer = CommonUtil::GetFinalStat(hero, E::StatType::super_critical_damage, presetNum);
    return CommonUtil::GetFinalStatBigInteger(hero, E::StatType::hp, presetNum);
}

// The order matters. The attribute comes before the cell, which takes its colours from it, and the
// costume before `Equip`, which looks at what the hero wears.
void HeroUnit::SetUp(const Row<CharacterData>& row, const std::string& costume) {
    node->SetName(row->anim_controller_name);
    attribute = NetDataUtil::ToEnum<E::Attribute>(row->attribute);
    FindParts();
    DressCell(row);
    SetCostume(costume);
    BuildSkills(*row);
    Equip(*row);
}

void HeroUnit::DressCell(const Row<CharacterData>& row) {
    CharacterUIInfo& cell = *characterUIInfo;
    cell.onImage->SetSprite(CommonUtil::GetSpriteRectCharacterOnIcon(row));
    cell.offImage->SetSprite(cell.onImage->GetSprite());
    cell.offBlackImage->SetSprite(CommonUtil::GetSpriteRectCharacterOffIcon(row));
    // A hero without an attribute keeps the sprites the cell already has.
    if (attribute != E::Attribute::None) {
        cell.skillOnImage->SetSprite(
            CommonUtil::GetSprite("skill_timer_bg_" + ColorName(attribute), E::AtlasType::RenewUI));
        cell.gaugeImage->SetSprite(CommonUtil::GetSprite("bar_skill_" + ColorName(attribute), E::AtlasType::RenewUI));
    }
    cell.nameText->SetText(ToText(row->name_text_id));
    ShowGradeAndLevel(row);
}

void HeroUnit::ShowGradeAndLevel(const Row<CharacterData>& row) {
    characterUIInfo->starImage->SetSprite(CommonUtil::GetSpriteStarIcon(row));
    characterUIInfo->levelText->SetText(Format("Lv.{0}", characterLevel));
}

void HeroUnit::BuildSkills(const CharacterData& row) {
    // After a grade up, a row without a skill of its own, or with data that makes none, leaves the old one: the skill
    // gauge needs an active skill to cast.
    if (std::shared_ptr<BaseSkill> active = SkillFactory::CreateFromRow(row.skill_a, this)) {
        // The new skill is in the slot before the old one clears its objects, so a look at
        // `skill1` from there finds the new one.
        Retire(std::exchange(skill1, std::move(active)));
        // The gauge is set up again with the new skill's rate. Its row must exist, since a skill
        // has just been made from the same id.
        characterUIInfo->SetBaseCharacter(this).SkillPointInit(SkillGaugeRate(*GetRow<SkillData>(row.skill_a)));
    }
    for (const auto& [slot, skillId] : {std::pair{&skill2, row.skill_b}, {&skill3, row.skill_c}}) {
        std::shared_ptr<BaseSkill> passive = SkillFactory::CreateFromRow(skillId, this);
        // After a grade up, a passive whose new row is missing or empty stays as it was. "-1" takes it away, and so
        // does data that names something other than a skill.
        const Row<SkillData> data = FindRow<SkillData>(skillId);
        if (!passive && *slot && skillId != kNoSkill && (!data || data->skill_json.empty())) {
            continue;
        }
        // The old passive removes its objects before the new one runs its `Init`. When the slot
        // was empty and nothing was made, this changes nothing.
        Retire(std::exchange(*slot, std::move(passive)));
        if (*slot) {
            (*slot)->Init();
        }
    }
}

void HeroUnit::RefreshCharacterStat() {
    const Row<PlayerCharacterData> hero = FindRow<PlayerCharacterData>(playerCharacterId);
    if (!hero) {
        return;  // a guest does not grow with the player
    }
    characterLevel = hero->level;
    const Ref<HeroTeam> team = HeroTeam::Current();
    // A grade up gives the owned hero another data row, so a changed id is the sign of it.
    if (hero->data_id != id) {
        // This sets `id`, so the next refresh of this unit takes the lower path and reads the
        // stats; this branch reads none.
        BecomeNextGrade(*hero);
        team->RefreshCharacterStatAll();  // its new passives may help the others
        return;
    }

    const BigInteger newMaxHp = ReadStats(hero);
    // Only the difference goes to the team, so the other heroes' shares stay as they are: from
    // 1000 to 1200, the total grows by 200. It has to be taken before `maxHp` is overwritten.
    team->characterTotalMaxHp += newMaxHp - maxHp;
    maxHp = onlyMaxHp = newMaxHp;
    // The current health is passed back as it was; the gain in maximum health is not added to it
    // here.
    team->SetCharacterTotalCurHp(team->CharacterTotalCurHp());
    ShowGradeAndLevel(GetRow<CharacterData>(id));
}

void HeroUnit::BecomeNextGrade(const PlayerCharacterData& hero) {
    id = hero.data_id;
    // The cast is closed while `skill1` is still the skill that runs. After `BuildSkills` the slot
    // may hold its successor.
    if (IsCastingSkill()) {
        skill1->FinishSkillTime();
        skill1->Stop();
    }
    if (skill1) {
        // Its countdown ends with it, and would leave these showing.
        characterUIInfo->skillRemainTimeText->SetActive(false);
        characterUIInfo->skillOnImage->SetActive(false);
    }
    const Row<CharacterData> row = GetRow<CharacterData>(id);
    BuildSkills(*row);
    SetCostume(hero.costume_id);
    // Comes after the costume, as in `SetUp`. For a colleague it also ends a strike that the new
    // look cut short.
    Equip(*row);
}

void HeroUnit::Enter(bool jumps, float delay) {
    // Placed at once, so the hero waits out its delay beyond the left edge and not on its slot.
    node->SetPosition(kOffStage);
    const Vector3 home = HomePosition();
    Tween entrance = Tween::Sequence(node).AppendInterval(delay);
    if (jumps) {
        // The jump lands, dips 0.1 below the slot, rises 0.1 above it and settles: 0.3 + 0.05 +
        // 0.05 + 0.02, or 0.42 seconds against 0.5 for the run.
        entrance.Append(Tween::LocalJump(node, home, kJumpInHeight, 1, kJumpInSeconds).SetEase(Ease::OutQuad))
            .Append(Tween::LocalMoveY(node, home.y - kBounceHeight, kBounceSeconds))
            .Append(Tween::LocalMoveY(node, home.y + kBounceHeight, kBounceSeconds))
            .Append(Tween::LocalMoveY(node, home.y, kSettleSeconds));
    } else {
        entrance.Append(Tween::LocalMove(node, home, kRunInSeconds).SetEase(Ease::OutSine));
    }
    entrance.OnComplete([this] {
        // A skill cast on the way in starts the attacks itself when it ends.
        if (!IsCastingSkill()) {
            StartAttack();
        }
    });
}

void HeroUnit::Strike(const Ref<BaseCharacterInfo>& target, const Hit& hit, E::Direction direction) {
    // Taken before the hit, which may change the target. The number and the effect then appear at
    // the same point.
    const Vector2 point = GetEnemyDamageFramePos(target);
    DealHit(target, hit, point, direction);
    if (const auto pools = ObjectPoolContainer::Instance(); pools->ContainsKey(normalAttackEffectPoolKey)) {
        pools->Spawn(normalAttackEffectPoolKey, {point, kHitEffectDepth});
    }
}

void HeroUnit::ShootProjectile() {
    const Ref<ObjectPoolContainer> pools = ObjectPoolContainer::Instance();
    if (!pools->ContainsKey(projectileName)) {
        return;
    }
    const Ref<Node> shot = pools->Pop(projectileName);
    const Vector3 feet = node->Position();
    // The shot leaves between 1 and 2 units above the feet: from a height of -3.5, somewhere
    // between -2.5 and -1.5.
    shot->SetPosition(StagePoint(feet.x, feet.y + Random::Range(kMinMuzzleHeight, kMaxMuzzleHeight)));
    // The projectile gets a plain pointer to the skill and no share in its ownership; it is null
    // for a hero without an active skill.
    shot->GetComponent<ProjectileInfo>()->SetAttacker(this).SetBaseSkill(skill1.get()).Shot();
}

void HeroUnit::FillFeverGauge() {
    // Without a fever manager the call does nothing, so callers need not ask first.
    if (FeverManager::instance) {
        FeverManager::instance->PlusAttackCount();
    }
}

// The attacker's attribute and the direction are ignored: the number flies left and is shown
// without an attribute.
void HeroUnit::GetDamage(const BigInteger& damage, bool isCritical, bool isSuperCritical, Vector2 targetPos,
                         E::Attribute, E::Direction) {
    DamageFrameInfo::Pop()
        ->SetDirection(E::Direction::Left)
        .Show(damage, E::Target::Player, targetPos, isCritical, isSuperCritical, E::Attribute::None);
    HeroTeam::Current()->GetDamage(damage);
    // Raised after the damage is charged, so skills that react to a hit find the team's health
    // already reduced.
    SkillTriggerCheck(SkillTrigger::kGetDamage);
    FlashRed();
}

void HeroUnit::FlashRed() {
    const auto setFlash = [this](Color color) { SetFlash(color); };
    // Two flashes would otherwise write the colour in turn when hits follow closely.
    damageTweener.Kill();
    // Red after 0.1 seconds and back 0.2 later. The resting colour is read again for the way back,
    // so hiding that begins or ends in between is respected, and the second tween is stored too,
    // so the next hit can stop it.
    damageTweener = Tween::Value(this, RestingFlash(), kRed, kFlashInSeconds, setFlash).OnComplete([this, setFlash] {
        damageTweener = Tween::Value(this, kRed, RestingFlash(), kFlashOutSeconds, setFlash);
    });
}

}  // namespace asteron
