// Steps that arrange a fight. Heroes are named by family, such as Nanki.
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/presentation/skill_ready_manager.h"
#include "battle/team/character_manager.h"
#include "battle/team/hero_team.h"
#include "battle/units/hero_unit.h"
#include "battle/units/player_info.h"
#include "core/rules/fixed_point.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/tween/tween.h"
#include "server/context.h"
#include "stage/enemies/base_enemy_manager.h"
#include "stage/enemies/enemy_info.h"
#include "tools/play/backend.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr int kSlots = 5;
constexpr float kPatienceSeconds = 20;
constexpr float kLongestAttackTerm = 2;
constexpr float kEntranceSeconds = 1;
constexpr float kSlotRadius = 0.01f;

bool IsOf(const std::string& characterId, const std::string& family) {
    return IsSameFamilyKey(FamilyOf(GetRow<CharacterData>(characterId)->anim_controller_name), family);
}

Ref<BaseCharacterInfo> Fighter(const std::string& family) {
    for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
        if (IsOf(unit->id, family)) {
            return unit;
        }
    }
    throw Failure(fmt::format("{} is not fighting", family));
}

void Await(Player& player, const std::function<bool()>& isDone, float seconds, const std::string& failure) {
    if (!player.RunUntil(isDone, seconds)) {
        throw Failure(failure);
    }
}

/// An account that lacks the family is lent a hero who has grown as far as its main one.
std::string OwnedHeroId(Player& player, const std::string& family) {
    if (const auto hero =
            FindRowIf<PlayerCharacterData>([&](const auto& owned) { return IsOf(owned.data_id, family); })) {
        return hero->id;
    }
    PlayerCharacterData lent =
        *GetRow<PlayerCharacterData>(CharacterManager::instance->mainCharacterInfo->playerCharacterId);
    const int grade = GetRow<CharacterData>(lent.data_id)->grade;
    const auto row =
        FindRowIf<CharacterData>([&](const auto& hero) { return hero.grade == grade && IsOf(hero.id, family); });
    if (!row) {
        throw Failure(fmt::format("there is no hero {}", family));
    }
    lent.id = "lent-" + row->id;
    lent.data_id = row->id;
    lent.costume_id = lent.relic_id = "";
    player.GetBackend().Server().Edit(PlayerInfo()->pid, [&](server::Context& context) { context.rows.Put(lent); });
    return PutRow(lent)->id;
}

void Team(Player& player, const Line& line) {
    const int presetNum = CharacterManager::instance->presetNum;
    const auto preset = FindRowIf<PlayerPresetData>([&](const auto& row) { return row.num == presetNum; });
    for (size_t colleague = 0; colleague + 1 < kSlots; ++colleague) {
        const bool isGiven = colleague < line.arguments.size();
        preset->Char(static_cast<int>(colleague) + 2) = isGiven ? OwnedHeroId(player, line.At(colleague).text) : "";
    }
    CharacterManager::instance->RefreshBattleCharacters(presetNum);
    player.RunSeconds(kEntranceSeconds);
}

void Cast(Player& player, const Line& line) {
    const std::string& family = line.At(0).text;
    const Ref<BaseCharacterInfo> hero = Fighter(family);
    Await(
        player,
        [&] {
            return !SkillReadyManager::instance->isDirection && !hero->IsCastingSkill() && !ModeController::IsHalted();
        },
        kPatienceSeconds, family + " never gets to cast");
    if (line.arguments.size() > 1) {
        if (line.At(1).text != "alone") {
            throw Failure("after the hero, cast takes only the word alone");
        }
        if (const Ref<BaseCharacterInfo> enemy = ModeController::CurrentTarget()) {
            enemy->GetDamage(enemy->curHp, false, false, {}, E::Attribute::None, E::Direction::Left);
        }
    }
    hero->ChargeFullSP();
    player.RunFrame();
    player.Tap(hero->characterUIInfo->onImage->node->WorldRect().Center());
    Await(
        player, [&] { return hero->IsCastingSkill() && SkillReadyManager::instance->isDirection; }, kEntranceSeconds,
        "the tap on the gauge of " + family + " cast nothing");
}

/// Stops the blows that the units start on their own: on arrival, after a skill or the fever, and in a fight that
/// began after the hold. A skill that a step casts still plays out.
void KeepFireHeld() {
    for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
        if (unit) {
            unit->StopAttack();
        }
    }
    if (const Ref<BaseEnemyManager> enemies = BaseEnemyManager::Current()) {
        enemies->StopAttack();
    }
}

/// The heroes and the enemy stop their blows, so that a fight lasts as long as the script needs, and so do those of a
/// fight that starts later, such as a mode's; "off" lets them go on.
void HoldFire(Player& player, const Line& line) {
    const bool isHeld = line.arguments.empty();
    if (!isHeld && line.At(0).text != "off") {
        throw Failure("hold-fire takes only the word off");
    }
    const Ref<HeroTeam> team = HeroTeam::Current();
    const Ref<BaseEnemyManager> enemies = BaseEnemyManager::Current();
    if (!team || !enemies) {
        throw Failure("no fight is running");
    }
    if (isHeld) {
        // A hero still on the way in would start attacking on arrival.
        for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
            Tween::KillAll(unit->node);
            unit->node->SetLocalPosition(unit.As<HeroUnit>()->HomePosition());
        }
        team->StopAttackAll();
        enemies->StopAttack();
        player.SetAfterEachFrame(KeepFireHeld);
    } else {
        player.SetAfterEachFrame(nullptr);
        team->StartAttack();
        enemies->StartAttack();
    }
}

/// Takes the enemy's shield and its health down to about that percent of the whole, by hits that it survives. Hits go
/// through the enemy's own damage intake, which may scale them, so they come in small steps.
void Wound(Player& player, const Line& line) {
    constexpr float kStep = 0.02f;
    constexpr int kMostHits = 200;
    const float percent = line.Number(0);
    const Ref<EnemyInfo> enemy = BaseEnemyManager::CurrentTarget();
    if (!enemy) {
        throw Failure("there is no enemy to wound");
    }
    const BigInteger left = CommonUtil::Multiply(enemy->onlyMaxHp, percent / 100);
    const BigInteger step = CommonUtil::Multiply(enemy->onlyMaxHp, kStep);
    const Ref<BaseEnemyManager> enemies = BaseEnemyManager::Current();
    const auto isWounded = [&] { return enemies->EnemyTotalCurShield() <= 0 && enemy->curHp <= left; };
    for (int hit = 0; hit < kMostHits && !isWounded(); ++hit) {
        enemy->GetDamage(step, false, false, {}, E::Attribute::None, E::Direction::Left);
    }
    if (enemy->curHp <= 0) {
        throw Failure("the enemy did not survive its wounds");
    }
    // A hit looks at the shield before it lands, so only this one finds it gone.
    enemy->GetDamage(1, false, false, {}, E::Attribute::None, E::Direction::Left);
    player.RunFrame();
}

void ExpectFighting(Player& player, const Line&) {
    for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
        const std::string name = unit->node->Name();
        Await(
            player, [&] { return !unit->IsCastingSkill(); }, kPatienceSeconds,
            "the skill of " + name + " does not end");

        const Ref<Battle::PlayerInfo> mainHero = unit.As<Battle::PlayerInfo>();
        const auto attacks = [&, gathered = 0.0f]() mutable {
            return unit->attackCheckTime < std::exchange(gathered, unit->attackCheckTime) ||
                   (mainHero && FeverManager::instance->isFeverTime &&
                    mainHero->animator->State().starts_with("Attack"));
        };
        Await(player, attacks, kLongestAttackTerm, name + " does not attack");
        Await(
            player,
            [&] { return (unit->node->Position() - unit.As<HeroUnit>()->HomePosition()).Length() < kSlotRadius; },
            kLongestAttackTerm, name + " does not return to the slot");
    }
}

const Step kTeam("team [HERO] [HERO] [HERO] [HERO]", "fields heroes beside the main one, without telling the server",
                 Team);
const Step kCast("cast HERO [alone]", "fills the hero's gauge and taps it; alone kills the enemy just before", Cast);
const Step kExpectFighting("expect-fighting", "waits for all skills to end, and for each hero to attack and be home",
                           ExpectFighting);
const Step kHoldFire("hold-fire [off]",
                     "the heroes and the enemy stop attacking, also in a fight begun later, until off", HoldFire);
const Step kWound("wound PERCENT", "takes the enemy's shield, and its health down to that percent, by hits it survives",
                  Wound);
const Step kChargeFever("charge-fever", "fills the fever gauge",
                        [](Player&, const Line&) { FeverManager::instance->FeverFullCharge(); });

}  // namespace
}  // namespace asteron::play
