// How an enemy gets its numbers and its look, and how it enters.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "battle/assets/character_prefab_container.h"
#include "battle/mode_controller.h"
#include "core/rules/growth.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/figure.h"
#include "engine/tween/tween.h"
#include "skills/heroes/ivan.h"
#include "stage/enemies/base_enemy_manager.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_motions.h"

namespace asteron {
namespace {

constexpr float kGoldLandScale = 1.25f;
constexpr float kShadowDepth = 0.01f;
constexpr std::array kRandomAttributes{E::Attribute::Water, E::Attribute::Fire, E::Attribute::Nature};

// A hero who is fought in a story takes only its health from the table.
constexpr int kHeroAttack = 500;
constexpr float kHeroCriticalPer = 5;
constexpr float kHeroCriticalDamagePer = 30;
constexpr float kHeroDefPer = 5;

using EnemyMotions::kOffStageX;

constexpr float kDropFromY = 3.3f;
constexpr float kDropSeconds = 0.2f;
constexpr float kDropBounceY = 0.2f;
constexpr float kBounceSeconds = 0.05f;

constexpr float kDealRankFirstScale = 0.5f;
constexpr float kDealRankScaleStep = 0.03f;
constexpr int kGrowthFlashes = 4;
constexpr float kGrowthFlashSeconds = 0.1f;

float DealRankScale(int enemyIndex) {
    // Grows by a fixed step without an upper limit here: index 0 gives 0.5 and index 10 gives 0.8.
    return kDealRankFirstScale + static_cast<float>(enemyIndex) * kDealRankScaleStep;
}

// A name without a controller is logged and gets the look of Monster1, so a wrong row still yields
// a visible enemy. `SetLook` hands the animator the address of the result, so this must refer to a
// lasting object and not to a local copy.
const AnimatorController& EnemyController(const std::string& name) {
    if (const AnimatorController* found = AnimatorController::Find("Animations/Enemy/" + name + "/Controller")) {
        return *found;
    }
    Log::Error("controllerName {} null", name);
    return AnimatorController::Load("Animations/Enemy/Monster1/Controller");
}

}  // namespace

// `enemyType`, `characterLevel` and the unit's position must be set before this call, because the
// set-up reads all three.
void EnemyInfo::Init(const std::string& newId) {
    BeginSetUp(newId);
    if (enemyType == "Enemy") {
        SetUpFromEnemyRow();
    } else if (enemyType == "Character") {
        SetUpFromHeroRow();
    }
}

void EnemyInfo::BeginSetUp(const std::string& newId) {
    id = newId;
    ResetLook();
    SetActive(true);
    isAttacking = false;
    // Read once per set-up; every later `Nudge` puts the unit back here, so moving it afterwards
    // without updating this would be undone by the next hit.
    homePos = node->Position();
}

void EnemyInfo::SetUpFromEnemyRow() {
    const bool isGoldLand = ModeController::Is(BattleMode::GoldLand);
    const Row<EnemyData> row = GetRow<EnemyData>(id);
    // Set in either mode, since a pooled unit may still carry another mode's scale or a hero's
    // mirroring.
    node->SetScale(isGoldLand ? kGoldLandScale : 1);
    // The stats come before the entrance, because `Enter` chooses its motion by `isBoss`.
    SetStats(*row);
    SetLook(*row);
    Enter();
}

void EnemyInfo::InitByDealRankEnemy(const std::string& newId) {
    BeginSetUp(newId);
    const int enemyIndex = ModeController::Current()->CurEnemyIndex();
    const Row<EnemyData> row = GetRow<EnemyData>(id);
    node->SetScale(DealRankScale(enemyIndex));
    SetStats(*row);
    SetLook(*row);
    if (enemyIndex < 1) {
        DropIn(/*bounces=*/false);
        return;
    }
    // Later enemies skip the entrance and become the target at once, so they can already be hit
    // while they flash.
    StartRoutine(CoLocalColorTween(enemyIndex));
    BecomeTarget();
}

// The enemy visibly grows out of the one before it.
Routine EnemyInfo::CoLocalColorTween(int enemyIndex) {
    // For index 3 the scale switches between 0.56 and 0.59 four times, 0.8 seconds in all, and
    // ends on the enemy's own size. It needs an index of at least 1, as it looks back at the enemy
    // before.
    for (int flash = 0; flash < kGrowthFlashes; ++flash) {
        node->SetScale(DealRankScale(enemyIndex - 1));
        figure->SetColor(kRed);
        co_await Seconds(kGrowthFlashSeconds);
        node->SetScale(DealRankScale(enemyIndex));
        figure->SetColor(kWhite);
        co_await Seconds(kGrowthFlashSeconds);
    }
}

void EnemyInfo::SetStats(const EnemyData& row) {
    using namespace CommonUtil;
    isBoss = row.boss == 1;
    // Settled before `SetVitals`, which looks up the relics' cuts by attribute; a random one must
    // be drawn by then.
    attribute =
        row.attribute == "random" ? Random::Pick(kRandomAttributes) : NetDataUtil::ToEnum<E::Attribute>(row.attribute);
    SetVitals({GetBigGrowthValue(row.hp, row.hp_growth, characterLevel),
               GetBigGrowthValue(row.shield, row.shield_growth, characterLevel)},
              isBoss);
    attack = GetBigGrowthValue(row.attack, row.attack_growth, characterLevel);
    criticalPer = GetGrowthValuePer(row.critical_chance, row.critical_chance_growth, characterLevel);
    criticalDamagePer = GetGrowthValuePer(row.critical_damage, row.critical_damage_growth, characterLevel);
    defPer = GetGrowthValuePer(row.def, row.def_growth, characterLevel);
}

void EnemyInfo::SetVitals(const EnemyVitals& uncut, bool usesBossCuts) {
    // The maxima stay uncut because hits that take a percentage, and the story pause, are measured
    // against them. With 1000 health, 500 shield and cuts of 20 % and 10 %, `maxHp` is 1500, while
    // the unit starts with 800 and 450.
    onlyMaxHp = uncut.hp;
    onlyMaxShield = uncut.shield;
    maxHp = uncut.hp + uncut.shield;
    startVitals = Side()->Cut(uncut, attribute, usesBossCuts);
    // A shield cut past the whole comes in as a negative number and so eats into health: 1000
    // health with a shield of -50 gives 950.
    curHp = startVitals.hp + startVitals.shield;
}

// "Random" stands for any look of the stage's list. A side without that list, as in the tower, keeps to the looks that
// the row names, and to the stand-in look when it names none.
std::vector<std::string> EnemyInfo::LooksOf(const EnemyData& row, const std::vector<std::string>& anyLooks) {
    if (std::ranges::count(row.anim_controller_name, kAnyLook) == 0) {
        return row.anim_controller_name;
    }
    // The side's list replaces the whole row, names included: "Random" and "A" with a list of "X"
    // and "Y" give "X" and "Y". With an empty list they give "A".
    if (!anyLooks.empty()) {
        return anyLooks;
    }
    std::vector<std::string> named = row.anim_controller_name;
    std::erase(named, kAnyLook);
    return named.empty() ? std::vector<std::string>{kAnyLook} : named;
}

void EnemyInfo::SetLook(const EnemyData& row) {
    const AnimatorController& controller = EnemyController(Random::Pick(LooksOf(row, Side()->randomControllerNames)));
    animator->SetController(&controller);
    figure->SetEnabled(true);
    // Decides whether a critical hit waits for the clip's event or has no such clip to wait for.
    isHaveAttackSpine = controller.HasClip("Attack");
    attackAnimName = "NormalAttack";
    hitAnimName = "Hit1";
    PlaceShadow(row.shadow_pos, row.shadow_scale.Flat());
    StartRoutine(CoSetRotateParentPos());
}

Routine EnemyInfo::CoSetRotateParentPos() {
    // The size read below belongs to the look that was only just set, so the figure gets a frame
    // to take it on. The pivot then sits at half the body's height, 1 above the feet for a height
    // of 2.
    co_await NextFrame();
    rotateParentTr->SetPosition(node->Position() + Vector3{0, figure->Bounds().Size().y / 2});
}

void EnemyInfo::PlaceShadow(Vector2 position, Vector2 scale) {
    shadowObj->SetLocalPosition({position, kShadowDepth});
    shadowObj->SetScale(scale);
}

void EnemyInfo::SetUpFromHeroRow() {
    const Row<CharacterData> row = GetRow<CharacterData>(id);
    node->SetScale({-1, 1});
    isBoss = false;
    attribute = NetDataUtil::ToEnum<E::Attribute>(row->attribute);
    const BigInteger health =
        CommonUtil::GetBigGrowthValue(row->hp, row->hp_growth, characterLevel * row->max_status_lv);
    // The shield equals the health, so `maxHp` is twice the table's value. The boss cuts apply
    // although `isBoss` is false, which keeps the boss card out of it.
    SetVitals({health, health}, /*usesBossCuts=*/true);
    attack = kHeroAttack;
    criticalPer = kHeroCriticalPer;
    criticalDamagePer = kHeroCriticalDamagePer;
    defPer = kHeroDefPer;

    CreateProjectilePool(row->projectile_name);
    MakeHeroFigures(row->anim_controller_name);
    PlaceShadow({}, {1, 1});
    // The unit is mirrored, so its own left is the right of the stage.
    SlideIn(spineParentTr, -kOffStageX, [this] { BecomeTarget(); });
}

void EnemyInfo::MakeHeroFigures(const std::string& costume) {
    using CharacterPrefabContainer::PrefabType;
    animator->SetController(&AnimatorController::Load("Animations/Character/" + costume + "/Controller"));
    // The unit's own figure is hidden while the hero's figures stand in for it; `SetLook` enables
    // it again when the unit returns as an enemy.
    figure->SetEnabled(false);
    ShowHeroFigure(spineParentTr, costume, PrefabType::Idle);
    if (const Ref<Figure> attackFigure = ShowHeroFigure(attackSpineParentTr, costume, PrefabType::Attack)) {
        spineAnimator = attackFigure->GetComponent<Animator>();
    }
    // A hero's clips have no event for a late hit.
    isHaveAttackSpine = false;
    attackAnimName = "Attack";
    hitAnimName = "Hit";
}

void EnemyInfo::Enter() {
    if (isBoss && ModeController::Is(BattleMode::GoldLand)) {
        SlideIn(figure->node, kOffStageX, [this] { BecomeTarget(); });
        return;
    }
    if (isBoss) {
        DropIn(/*bounces=*/true);
        return;
    }
    // The side hears of the arrival after the unit has become the target, as
    // `OnNormalEnemyEntered` expects. Bosses arrive without this call.
    const Action onArrival = [this] {
        BecomeTarget();
        Side()->OnNormalEnemyEntered();
    };
    Random::Range(0, 2) == 0 ? JumpIn(onArrival) : SlideIn(figure->node, kOffStageX, onArrival);
}

void EnemyInfo::SlideIn(const Ref<Node>& part, float fromX, Action onArrival) {
    // The shadow lies at the unit's place while the body is still away from it, so it stays hidden
    // until `BecomeTarget`.
    shadowObj->SetActive(false);
    smokeParticle->SetActive(true);
    EnemyMotions::SlideIn(part, fromX, std::move(onArrival));
}

void EnemyInfo::JumpIn(Action onArrival) {
    shadowObj->SetActive(false);
    EnemyMotions::JumpIn(figure->node, std::move(onArrival));
}

void EnemyInfo::DropIn(bool bounces) {
    const Ref<Node> body = figure->node;
    body->SetLocalPosition({0, kDropFromY});
    Tween drop = Tween::Sequence(body).Append(Tween::LocalMoveY(body, 0, kDropSeconds));
    // The bounce adds two moves of 0.05 seconds, so a boss becomes the target after 0.3 seconds
    // instead of 0.2.
    if (bounces) {
        drop.Append(Tween::LocalMoveY(body, kDropBounceY, kBounceSeconds))
            .Append(Tween::LocalMoveY(body, 0, kBounceSeconds));
    }
    drop.OnComplete([this] { BecomeTarget(); });
}

void EnemyInfo::BecomeTarget() {
    shadowObj->SetActive(true);
    // From here on `CanBeHit` can accept hits on this unit; during an entrance they are ignored.
    // The buff check follows, so it runs with the new enemy already in place.
    Side()->SetTargetEnemyInfo(this);
    CheckIvanCastingBuff();
}

void EnemyInfo::CheckIvanCastingBuff() {
    const Ref<BaseCharacterInfo> ivan = BaseEnemyManager::FindHeroWithThirdSkill("Raru_");
    // The cast gives null when the third skill is of another type, and the check below then skips
    // it.
    const Ref<IvanPortal> portal = ivan ? dynamic_cast<IvanPortal*>(ivan->skill3.get()) : nullptr;
    // A buff with time left is cast again for each enemy that becomes the target; one that has run
    // out is not revived.
    if (portal && portal->remainBuffTime > 0) {
        portal->CastBuff();
    }
}

}  // namespace asteron
