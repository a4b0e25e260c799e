/*
 * Shows one arena fighter during the replay: its cell, health bar, attacks, flinches and fall. The
 * health given through SetPvPCharacterHp must be there before Init, which scales it, fills the bar
 * and then sets up the hero's look and skill. Play takes a flow that is already decided and
 * answers how many seconds it lasts, while a coroutine or the skill carries out the show. Hits
 * arrive in TakeHit, which lowers the health held here and leads to either a flinch or the fall.
 * Nothing is decided anew; only clips and sounds are random.
 */
#include "story_pvp/pvp/replay/pvp_cha_info.h"

#include <algorithm>

#include "base/format.h"
#include "base/random.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/presentation/damage_frame_info.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "skills/framework/skill_factory.h"
#include "story_pvp/pvp/fight/pvp_calculator.h"
#include "story_pvp/pvp/fight/pvp_team.h"
#include "ui/atlas_container.h"
#include "ui/display_sprites.h"
#include "ui/pools/object_pool_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kHpBarWidth = 230;
constexpr Vector2 kMirrored{-1, 1};

// Wind-up and strike take 0.4 seconds together, which has to stay within the 0.5 that Play reports
// for a normal attack, so that the attacker is back in place by then.
constexpr float kWindUpSeconds = 0.1f;
constexpr float kStrikeSeconds = 0.3f;
constexpr float kStrikeDistance = 1.4f;
constexpr float kJolt = 0.1f;
constexpr float kJoltSeconds = 0.05f;
constexpr int kAttackClips = 4;
constexpr float kHitEffectDepth = -1;

constexpr std::array kHitSounds{SFXType::ef_hit_enemy_01, SFXType::ef_hit_enemy_02, SFXType::ef_hit_enemy_03};
constexpr float kFlinchSeconds = 0.05f;
constexpr float kFlashInSeconds = 0.05f;
constexpr float kFlashOutSeconds = 0.1f;
constexpr float kHiddenAlpha = 0.6f;

constexpr float kFallTurn = 90;
constexpr float kFallTurnSeconds = 0.3f;
constexpr Vector2 kFallFlight{10, 5};
constexpr float kFallFlightSeconds = 0.6f;

struct GaugeLook {
    E::Attribute attribute;
    std::string_view readySprite;
    Color color;
};

constexpr GaugeLook kGaugeLooks[] = {
    {E::Attribute::Fire, "skill_use_red", Color::Bytes(255, 50, 89)},
    {E::Attribute::Nature, "skill_use_green", Color::Bytes(0, 255, 102)},
    {E::Attribute::Water, "skill_use_blue", Color::Bytes(0, 150, 255)},
};

}  // namespace

DESCRIBE(PvPChaInfo) {
    FIELDS(hpBarParentObj, hpBarMaskRectTr, hpBarRectTr);
}

// Takes the preset's health, without the arena's multiple; Init applies that.
PvPChaInfo& PvPChaInfo::SetPvPCharacterHp(BigInteger hp) {
    pvpCharacterHp = std::move(hp);
    return *this;
}

void PvPChaInfo::Init(const std::string& unitId) {
    id = unitId;
    if (pvpTeam == E::PvPTeam::Enemy) {
        for (const Ref<Node>& part : {node, attackerMarkObj, targetMarkObj}) {
            part->SetScale(kMirrored);
        }
    }
    // The same scaling as in the calculation, so the bar empties just when the calculated fighter
    // falls. It must precede SetCurHp, which clamps to this maximum.
    maxHp = PvPMaxHp(pvpCharacterHp);
    SetCurHp(maxHp);
    PvPBaseInit(GetRow<CharacterData>(id));
}

void PvPChaInfo::PvPBaseInit(const Row<CharacterData>& characterData) {
    FindParts();
    // Set before FillCell, which picks the gauge's look by it.
    attribute = NetDataUtil::ToEnum<E::Attribute>(characterData->attribute);
    CreateProjectilePool(characterData->projectile_name);
    FillCell(characterData);
    SetCostume({});
    skill1 = SkillFactory::CreateFromRow(characterData->skill_a, this);
    // The clip decides the manner of attack: a hero with Attack1 walks up to its target, others
    // strike from their place with the clip Attack.
    isMeleeCharacter = animator->HasClip("Attack1");
    spriteRenderer->SetActive(isMeleeCharacter);
}

void PvPChaInfo::FillCell(const Row<CharacterData>& characterData) {
    CharacterUIInfo& cell = characterUIInfo->SetBaseCharacter(this);
    cell.SetActive(true);
    cell.levelText->SetText(Format("LV.{0}", characterLevel));
    cell.nameText->SetText(ToText(characterData->name_text_id));
    cell.starImage->SetSprite(CommonUtil::GetSpriteStarIcon(characterData));
    cell.onImage->SetSprite(CommonUtil::GetSpriteRectCharacterOnIcon(characterData));
    cell.offImage->SetSprite(CommonUtil::GetSpriteRectCharacterOffIcon(characterData));
    // An attribute without an entry in the table leaves the cell's skill sprite and gauge colour
    // untouched.
    for (const GaugeLook& look : kGaugeLooks) {
        if (look.attribute == attribute) {
            cell.skillOnImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, look.readySprite));
            cell.gaugeImage->SetColor(look.color);
        }
    }
}

Ref<Animator> PvPChaInfo::GetAttackSpineAnimator() const {
    return attackSpineParentObj->GetComponentInChildren<Animator>();
}

// The mask slides away while the bar inside it stays, in steps of a whole percent.
void PvPChaInfo::SetCurHp(const BigInteger& value) {
    curHp = std::clamp<BigInteger>(value, 0, maxHp);
    // Multiplying by 100 before the whole-number division keeps the percent: 999 of 1000 gives 99,
    // while 999 / 1000 would give 0. Below one percent the bar looks empty though the fighter
    // still stands. A maximum of 0 shows an empty bar.
    const float ratio = maxHp > 0 ? (curHp * 100 / maxHp).ToFloat() * 0.01f : 0;
    // At 25 percent the offset is 230 - 57.5 = 172.5; the mask moves left by that much and the bar
    // right by the same, which cancels out for the bar.
    const float offset = kHpBarWidth - ratio * kHpBarWidth;
    hpBarMaskRectTr->SetAnchoredPosition({-offset, 0});
    hpBarRectTr->SetAnchoredPosition({offset, 0});
}

// Whatever is not a normal attack is treated as a skill, so a passed turn must not be sent here.
float PvPChaInfo::Play(const S::PvPFlowStruct& flow) {
    if (flow.attackType == PvPCalculator::kNormalAttack) {
        StartRoutine(CoNormalAttack(flow));
        return PvPCalculator::kNormalAttackSeconds;
    }
    skill1->Cast(flow);
    characterUIInfo->SetCurSp(0);
    SoundManager::PlaySFX(SFXType::ef_skill_use);
    return flow.delay;
}

// The flow is taken by value because the coroutine goes on after Play has returned, when a
// reference might no longer hold.
Routine PvPChaInfo::CoNormalAttack(S::PvPFlowStruct flow) {
    attackerMarkObj->SetActive(true);
    // A movement still running would otherwise fight with the positions set below.
    Tween::KillAll(node);
    animator->Play("Move");
    co_await Fixed::WaitForSeconds(kWindUpSeconds);

    const Ref<PvPChaInfo> target = BaseSkill::GetTargetPvPChaInfo(flow).As<PvPChaInfo>();
    // Taken before the hit, as a deadly one sends the target's body flying and switches the target
    // off.
    const Vector2 hitPoint = GetPlayerDamageFramePos(target);
    target->targetMarkObj->SetActive(true);
    target->TakeHit(flow.damageList.at(0));

    node->SetPosition(isMeleeCharacter ? BaseSkill::GetMovePos(flow, kStrikeDistance) : BaseSkill::GetBasePos(flow));
    // Two loops of 0.05 seconds, out and back, end well before the strike does.
    Tween::MoveX(node, node->Position().x + kJolt, kJoltSeconds).SetLoops(2, LoopType::Yoyo);
    // The upper bound is exclusive, hence the + 1: the clips run from Attack1 to Attack4.
    animator->Play(isMeleeCharacter ? Format("Attack{0}", Random::Range(1, kAttackClips + 1)) : "Attack");
    ObjectPoolContainer::Instance()->Spawn("BlueHit", {hitPoint.x, hitPoint.y, kHitEffectDepth});
    co_await Fixed::WaitForSeconds(kStrikeSeconds);

    node->SetPosition(BaseSkill::GetBasePos(flow));
    animator->Play("Idle");
    target->targetMarkObj->SetActive(false);
    attackerMarkObj->SetActive(false);
}

// For damage known only as an amount: it shows neither as critical nor with an attribute.
void PvPChaInfo::GetDamage(const BigInteger& damage) {
    TakeHit({damage});
}

void PvPChaInfo::TakeHit(const S::DamageStruct& hit) {
    // Later hits on a fighter that has already fallen show no number and do not start the fall
    // again.
    if (curHp < 1) {
        return;
    }
    const bool isEnemy = pvpTeam == E::PvPTeam::Enemy;
    DamageFrameInfo::Pop()
        ->SetDirection(isEnemy ? E::Direction::Right : E::Direction::Left)
        .Show(hit.damage, isEnemy ? E::Target::Enemy : E::Target::Player, GetPlayerDamageFramePos(this), hit.isCritical,
              false, hit.attribute);
    SetCurHp(curHp - hit.damage);
    SoundManager::PlaySFX(Random::Pick(kHitSounds));
    if (curHp < 1) {
        // The fall replaces flinch and flash, since the fighter is switched off in it.
        return Fall();
    }
    // Restarting by name lets a new hit replace a flinch that is still running, so that two do not
    // set clips against each other.
    RestartRoutine("CoHit", CoHit());
    Flash();
}

void PvPChaInfo::RecoveryHp(const BigInteger& amount) {
    // Healing does not raise the fallen: their body has already left the fighter.
    if (curHp > 0) {
        SetCurHp(curHp + amount);
    }
}

Routine PvPChaInfo::CoHit() {
    animator->Play("Idle");
    co_await NextFrame();
    animator->Play("Hit");
    co_await Seconds(kFlinchSeconds);
    animator->Play("Idle");
}

void PvPChaInfo::Flash() {
    idleSpineMeshRenderer->SetColor(kWhite.WithAlpha(FindBuff("BuffImmunePerfectHide") ? kHiddenAlpha : 1));
    const auto show = [this](Color flash) { SetFlash(flash); };
    // Ends an earlier flash, which would go on setting the same colour; the new one starts from
    // black, the state without a flash.
    damageTweener.Kill();
    damageTweener = Tween::Sequence(this)
                        .Append(Tween::Value(this, kBlack, kRed, kFlashInSeconds, show))
                        .Append(Tween::Value(this, kRed, kBlack, kFlashOutSeconds, show));
}

void PvPChaInfo::Fall() {
    // Each side falls away from the other: an enemy flies to the right and turns by -90 degrees, a
    // player's fighter goes left and turns by 90.
    const float away = pvpTeam == E::PvPTeam::Enemy ? 1 : -1;
    const Ref<Node> body = idleSpineParentObj;
    // The body must leave its parent before the fighter is switched off below, or it would vanish
    // with it in the middle of its flight.
    body->SetParentInPlace(nullptr);
    body->SetActive(true);
    Tween::Rotate(body, body->Rotation() - away * kFallTurn, kFallTurnSeconds);
    Tween::Move(body, body->Position().Flat() + Vector2{away * kFallFlight.x, kFallFlight.y}, kFallFlightSeconds);
    SetActive(false);
    characterUIInfo->SetActive(false);
}

}  // namespace asteron
