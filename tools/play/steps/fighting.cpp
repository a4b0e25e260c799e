// Steps that arrange a fight. Heroes are named by family, such as Nanki.
#include "battle/fever/fever_manager.h"
#include "battle/mode_controller.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/presentation/skill_ready_manager.h"
#include "battle/team/character_manager.h"
#include "battle/units/player_info.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "server/context.h"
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
const Step kChargeFever("charge-fever", "fills the fever gauge",
                        [](Player&, const Line&) { FeverManager::instance->FeverFullCharge(); });

}  // namespace
}  // namespace asteron::play
