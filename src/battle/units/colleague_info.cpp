/*
 * Runs a team hero's fight as coroutines. A timer routine counts battle time and, when a term is
 * full, either plays the ranged attack clip or starts a dash to the strike spot; in a flurry the
 * hero goes there once and keeps striking until stopped. `isMeleeAttacking` ties the parts
 * together: the melee routines raise it, `MeleeAttackFinish` lowers it and brings the hero home,
 * and a flurry waits for it to fall before it begins. `Equip` has to run before `StartAttack`,
 * since it decides between melee and ranged.
 */
#include "battle/units/colleague_info.h"

#include "base/random.h"
#include "base/strings.h"
#include "battle/mode_controller.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/team/hero_team.h"
#include "core/rules/growth.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "skills/framework/base_buff.h"
#include "skills/framework/base_skill.h"
#include "skills/framework/skill_extension.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

// A single strike and a flurry share this name, so starting one replaces the other and one stop
// ends whichever runs.
constexpr const char* kMeleeRoutine = "CoMeleeAttack";
constexpr const char* kMeleeAttackState = "Attack1";
constexpr const char* kSmokePool = "GroundSmoke";

constexpr float kMaxEntranceDelay = 0.2f;
constexpr float kMinAttackTerm = 1.3f;
constexpr float kMaxAttackTerm = 1.7f;

// The strike spot, in front of the team.
constexpr float kStrikeX = 0.4f;
constexpr float kMinStrikeY = -3.7f;
constexpr float kMaxStrikeY = -3.481f;
constexpr float kWindUpSeconds = 0.1f;
constexpr float kShakeDistance = 0.1f;
constexpr float kShakeSeconds = 0.05f;

constexpr float kFlurryDelay = 0.2f;
constexpr float kFlurryDashSeconds = 0.02f;
constexpr float kFlurryTerm = 0.2f;
/// So that the first blow follows the dash by one step.
constexpr float kFlurryHeadStart = 0.19f;
constexpr float kFlurryBlurSeconds = 0.05f;
constexpr int kFlurryFrames = 4;

/// In these episodes the heroes stand on stones.
bool IsStoneStory() {
    // Outside a story the id is 0, which matches neither episode, and the current mode is not
    // asked for one.
    const int storyId = ModeController::Is(BattleMode::Story) ? ModeController::Current()->StoryId() : 0;
    return storyId == 200022 || storyId == 200024;
}

}  // namespace

DESCRIBE(ColleagueInfo) {}

Vector3 ColleagueInfo::RandomStrikeSpot() {
    return StagePoint(kStrikeX, Random::Range(kMinStrikeY, kMaxStrikeY));
}

void ColleagueInfo::Init(const std::string& ownedHeroId) {
    HeroUnit::Init(ownedHeroId);
    if (IsStoneStory()) {
        shadowObj->GetComponent<SpriteRenderer>()->SetSprite(Sprite::Find("Images/NoAtlas/saint_pearl_stone"));
    }
}

// Reads `characterLevel`, so the caller sets it first. `playerCharacterId` is not set here;
// `RefreshCharacterStat` relies on that to pass a guest by.
void ColleagueInfo::AddInit(const std::string& characterId) {
    id = characterId;
    const Row<CharacterData> row = GetRow<CharacterData>(id);
    // Growth counts steps across the whole level: level 3 with a `max_status_lv` of 10 gives 30
    // steps.
    const int steps = characterLevel * row->max_status_lv;
    attack = CommonUtil::GetBigGrowthValue(row->attack, row->attack_growth, steps);
    criticalPer = CommonUtil::GetGrowthValuePer(row->critical_chance, row->critical_chance_growth, steps);
    criticalDamagePer = CommonUtil::GetGrowthValuePer(row->critical_damage, row->critical_damage_growth, steps);
    maxHp = onlyMaxHp = CommonUtil::GetBigGrowthValue(row->hp, row->hp_growth, steps);

    // The number of units serves as the next free slot, so this must run before the guest joins
    // the list: with three units there, it takes entry 3.
    node->SetPosition(playerDefaultPosArray.at(HeroTeam::CurrentUnits().size()));
    // The cell is the active skill's button; a guest without one has none to show.
    characterUIInfo->SetActive(row->skill_a != kNoSkill);
    characterUIInfo->skillRemainTimeText->SetActive(false);
    // A guest has no owned row to name a costume, so its animation name is used. `StartAttack` has
    // to follow, because the melee choice is made inside this call.
    SetUp(row, row->anim_controller_name);
    StartAttack();
}

void ColleagueInfo::Equip(const CharacterData& row) {
    CreateProjectilePool(row.projectile_name);
    CreateAttackEffectPool(row.attack_effect_prefab);

    // The clip itself decides: a look that has it fights hand to hand, and any other shoots.
    isMeleeCharacter = animator->HasClip(kMeleeAttackState);
    attackAnimName = isMeleeCharacter ? kMeleeAttackState : "Attack";
    spriteRenderer->SetEnabled(isMeleeCharacter);
    // Frames with a known name are replaced and new names are added, so a second call needs no
    // clearing first.
    for (const Sprite& frame : Sprite::List("Images/Character/MeleeCharacter/" + costumeId)) {
        attackSpriteDic[frame.Name()] = frame;
    }

    // A new look starts its clips over, so a strike that was under way would never be finished.
    if (isMeleeAttacking && !FightsInFlurry()) {
        // A flurry is left out because its loop sets the frames itself and does not wait for a
        // clip.
        MeleeAttackFinish();
    }
}

void ColleagueInfo::AppearToStage() {
    // The upper bound of a whole-number range is left out, so this draws 0 or 1, an even chance.
    const bool jumps = Random::Range(0, 2) == 1;
    Enter(jumps, Random::Range(0.0f, kMaxEntranceDelay));
}

bool ColleagueInfo::MayStartAttack() const {
    return ModeController::IsMainBattle() ||
           (ModeController::Is(BattleMode::Story) && ModeController::Current()->IsFighting());
}

bool ColleagueInfo::FightsInFlurry() const {
    return ModeController::Is(BattleMode::Story);
}

bool ColleagueInfo::FillsFeverGauge() const {
    return ModeController::Is(BattleMode::Story) || ModeController::Is(BattleMode::GoldLand);
}

void ColleagueInfo::StartAttack() {
    if (MayStartAttack()) {
        attackCheckTime = 0;
        // The wait for a flurry runs under the timer's name, so `StopAttack` ends it as well.
        RestartRoutine(kAutoAttackRoutine, isMeleeCharacter && FightsInFlurry() ? CoAwaitFlurry() : CoAutoAttack());
    }
}

void ColleagueInfo::StopAttack() {
    StopRoutine(kAutoAttackRoutine);
    StopRoutine(kMeleeRoutine);
    // During a flurry's opening delay the flag is still down and nothing has been hidden yet, so
    // there is nothing to restore.
    if (isMeleeAttacking) {
        // Undoes what `CoFlurry` switched off. The animator must be on again before
        // `MeleeAttackFinish` plays the idle clip.
        animator->SetEnabled(true);
        spriteRenderer->SetActive(false);
        idleSpineParentObj->SetActive(true);
        MeleeAttackFinish();
    }
}

Routine ColleagueInfo::CoAutoAttack() {
    while (true) {
        const float term = Random::Range(kMinAttackTerm, kMaxAttackTerm);
        while (attackCheckTime < term) {
            co_await NextFixedStep();
            // Fever speeds up the count and not the term: at a speed of 2, a term of 1.5 is full
            // after 0.75 seconds.
            attackCheckTime += Time::kFixedDelta * BaseSkill::FeverSpeed();
        }
        attackCheckTime = 0;
        if (isMeleeCharacter) {
            // The strike has a routine of its own, so the timer keeps counting while the hero is
            // away.
            RestartRoutine(kMeleeRoutine, CoMeleeAttack());
        } else {
            animator->Play(attackAnimName);
        }
    }
}

// Ends once the clip is started. Neither the hit nor the way back happens here; they belong to
// `MeleeAttackEvent` and `MeleeAttackFinish`.
Routine ColleagueInfo::CoMeleeAttack() {
    isMeleeAttacking = true;
    // An entrance or shake still running would go on writing the position that is set below.
    Tween::KillAll(node);
    animator->Play("Move");
    co_await Seconds(kWindUpSeconds);

    // Spawned before the move, so the smoke stays where the hero left.
    ObjectPoolContainer::Instance()->Spawn(kSmokePool, node->Position());
    node->SetPosition(RandomStrikeSpot());
    strikeTweener = Tween::MoveX(node, kStrikeX + kShakeDistance, kShakeSeconds).SetLoops(2, LoopType::Yoyo);
    animator->Play(attackAnimName);
    SkillTriggerCheck(SkillTrigger::kAttack);
}

Routine ColleagueInfo::CoAwaitFlurry() {
    // A strike under way is finished first. If a flurry is already running, the flag stays up and
    // this waits instead of starting it over.
    co_await While([this] { return isMeleeAttacking; });
    RestartRoutine(kMeleeRoutine, CoFlurry());
}

// Has no end of its own: it strikes until its routine is stopped, and `StopAttack` then puts the
// figure back.
Routine ColleagueInfo::CoFlurry() {
    co_await Seconds(kFlurryDelay);
    isMeleeAttacking = true;
    Tween::KillAll(node);
    animator->SetEnabled(false);
    idleSpineParentObj->SetActive(false);
    spriteRenderer->SetActive(true);
    spriteRenderer->SetSprite(FlurryFrame("00"));
    co_await Seconds(kFlurryDashSeconds);

    const Sprite blur = FlurryFrame("blur");
    spriteRenderer->SetSprite(blur);
    // The height is taken at once and only x is tweened, so the smoke rises at the strike height
    // but at the x the hero leaves.
    node->SetPosition(StagePoint(node->Position().x, RandomStrikeSpot().y));
    strikeTweener = Tween::MoveX(node, kStrikeX, kFlurryDashSeconds);
    ObjectPoolContainer::Instance()->Spawn(kSmokePool, node->Position());

    // The first round starts at 0.19 of 0.2. Later ones start at 0 and, with the blur, give a blow
    // about every 0.25 seconds at normal speed.
    for (float gathered = kFlurryHeadStart;; gathered = 0) {
        while (gathered < kFlurryTerm) {
            co_await NextFixedStep();
            gathered += Time::kFixedDelta * BaseSkill::FeverSpeed();
        }
        // Looked up before the blur is shown again: a missing frame falls back to the sprite on
        // display, which from the second round on is the last blow.
        const Sprite blow = FlurryFrame(fmt::format("{:02}", Random::Range(1, kFlurryFrames + 1)));
        spriteRenderer->SetSprite(blur);
        co_await Fixed::WaitForSeconds(kFlurryBlurSeconds / BaseSkill::FeverSpeed());
        spriteRenderer->SetSprite(blow);
        SkillTriggerCheck(SkillTrigger::kAttack);
        MeleeAttackEvent();
    }
}

// For a family `VoRaziVod` and the suffix `03` the name is `vorazivod_attack_03`.
Sprite ColleagueInfo::FlurryFrame(std::string_view suffix) const {
    const std::string family = FamilyOf(GetRow<CharacterData>(id)->anim_controller_name);
    const auto frame = attackSpriteDic.find(fmt::format("{}_attack_{}", ToLower(family), suffix));
    // A look that lacks a frame fights on in the one it shows.
    return frame != attackSpriteDic.end() ? frame->second : spriteRenderer->GetSprite();
}

void ColleagueInfo::MeleeAttackEvent() {
    const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget();
    if (!target) {
        return;
    }
    Hit hit = RollHit(target);
    if (HasStunBonusOn(target)) {
        hit.damage = SkillExtension::ApplyAttackBonus(hit.damage, skill3->attackTriggerPassiveList.front());
    }
    Strike(target, hit, MeleeNumberDirection());
    if (FillsFeverGauge()) {
        FillFeverGauge();
    }
}

bool ColleagueInfo::HasStunBonusOn(const Ref<BaseCharacterInfo>& target) const {
    // The first two tests also guard the caller, which reads the front of this list.
    return skill3 && !skill3->attackTriggerPassiveList.empty() && target->FindBuff("BuffStunVoRaziVodAttack") &&
           IsOfFamily(GetRow<CharacterData>(id)->anim_controller_name, "VoRaziVod");
}

void ColleagueInfo::MeleeAttackFinish() {
    isMeleeAttacking = false;
    // Stopped before the move home, or the rest of the shake would pull x back to the strike spot.
    strikeTweener.Kill();
    node->SetPosition(HomePosition());
    animator->Play("Idle");
}

void ColleagueInfo::ShootProjectile() {
    HeroUnit::ShootProjectile();
    // The gauge counts the launch, whether or not the shot lands.
    if (FillsFeverGauge()) {
        FillFeverGauge();
    }
}

void ColleagueInfo::GetDamage(const BigInteger& damage, bool isCritical, bool isSuperCritical, Vector2 targetPos,
                              E::Attribute attackerAttribute, E::Direction damageFrameDir) {
    if (skill1) {
        skill1->OnUnitHit();
    }
    HeroUnit::GetDamage(damage, isCritical, isSuperCritical, targetPos, attackerAttribute, damageFrameDir);
}

Color ColleagueInfo::RestingFlash() const {
    return FindBuff("BuffImmunePerfectHide") ? kHiddenFlash : kBlack;
}

}  // namespace asteron
