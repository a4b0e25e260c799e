// The teams and the turn loop.
#include "story_pvp/pvp/fight/pvp_calculator.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/runs.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "story_pvp/pvp/fight/pvp_team.h"

namespace asteron {
namespace {

// Turns of fallen fighters count as steps too, although they leave no entry in the flow.
constexpr int kStepLimit = 10000;
/// The time in which the replay marks the attacker and its target.
constexpr float kMarkingSeconds = 0.4f;
constexpr std::array kTeams{E::PvPTeam::Player, E::PvPTeam::Enemy};

// An empty or unknown name falls back to HpFirst; only the empty one is logged.
E::PvPTargetingType ReadTargeting(const std::string& name) {
    if (name.empty()) {
        Log::Error("PvPTargetingType empty");
    }
    return TryParseEnum<E::PvPTargetingType>(name).value_or(E::PvPTargetingType::HpFirst);
}

// Clears its own side, but only appends to the turn order, which both teams share; GetPvpFlow has
// to empty that beforehand.
void AddTeam(E::PvPTeam team, const Json& preset) {
    std::vector<S::PvPCharacterStruct>& side = PvPCalculator::Side(team);
    side.clear();
    for (const PvPMember& member : ReadPvPTeam(preset)) {
        const int index = static_cast<int>(side.size());
        const BigInteger hp = PvPMaxHp(member.hp);
        side.push_back({.team = team,
                        .index = index,
                        .animControllerName = member.hero->anim_controller_name,
                        .attribute = NetDataUtil::ToEnum<E::Attribute>(member.hero->attribute),
                        .targetingType = ReadTargeting(member.targeting),
                        .attack = member.attack,
                        .curHp = hp,
                        .maxHp = hp,
                        .speed = member.speed,
                        .criticalPer = member.criticalChance,
                        .criticalDamagePer = member.criticalDamage,
                        .defPer = member.defence,
                        .skillKey = member.hero->skill_a,
                        .sp_per_second = PvPSpPerSecond(*member.hero)});
        PvPCalculator::orderList.push_back({team, index, member.speed});
    }
}

/// A buff that was cast with no turns counts on below zero, and so never ends.
void AgeBuffs() {
    // Turns are counted across the whole fight, not per holder: each turn of a living fighter ages
    // the buffs of both teams. A buff cast with 3 acts in the casting turn and the next two, and
    // is gone before the third acts.
    for (const E::PvPTeam team : kTeams) {
        for (S::PvPCharacterStruct& fighter : PvPCalculator::Side(team)) {
            for (S::SkillBuffStruct& buff : fighter.buffList) {
                --buff.act_turn;
            }
            std::erase_if(fighter.buffList, [](const S::SkillBuffStruct& buff) { return buff.act_turn == 0; });
        }
    }
}

void RunStep(const PvPCalculator::OrderInfo& turn, S::PvPStruct& fight) {
    const S::PvPCharacterStruct& actor = PvPCalculator::Side(turn.team).at(turn.index);
    // Leaves before AgeBuffs, so the turns of the fallen wear down no buffs.
    if (actor.curHp < 1) {
        return;
    }
    AgeBuffs();
    // Checked after ageing, so a stun that runs out now no longer holds the actor. A passed turn
    // takes no time and fills no gauge.
    if (HoldsBuff(actor, E::BuffType::Stun)) {
        fight.flowList.push_back({.isTurnPass = true});
        return;
    }
    fight.flowList.push_back(PvPCalculator::Attack(turn));
    // Uses the time that the replay will take: a normal attack lasts 0.5 + 0.4 = 0.9 seconds,
    // which brings 9 points at 10 a second.
    PvPCalculator::RefreshSp(fight.flowList.back().delay + kMarkingSeconds);
    if (PvPCalculator::GameOverCheck(turn.team)) {
        fight.result = turn.team == E::PvPTeam::Player ? PvPCalculator::kWin : PvPCalculator::kLose;
        Log::Error("GameOver :{}", fight.result);
    }
}

/// A side that fields nobody has lost before the first turn.
std::string_view ResultByDefault() {
    // Asked first, so the player loses when both sides are empty.
    if (PvPCalculator::GameOverCheck(E::PvPTeam::Enemy)) {
        return PvPCalculator::kLose;
    }
    return PvPCalculator::GameOverCheck(E::PvPTeam::Player) ? PvPCalculator::kWin : "";
}

}  // namespace

bool HoldsBuff(const S::PvPCharacterStruct& fighter, E::BuffType type) {
    return std::ranges::count(fighter.buffList, type, &S::SkillBuffStruct::type) > 0;
}

S::PvPStruct PvPCalculator::GetPvpFlow(int playerPresetNum, const Json& enemyPreset) {
    attributeInterpolationValue = NetDataUtil::GetGlobalSettingInt("attribute_interpolation_value");
    orderList.clear();
    AddTeam(E::PvPTeam::Player, OwnPvPPreset(playerPresetNum));
    AddTeam(E::PvPTeam::Enemy, enemyPreset);
    // Stability settles ties: at equal speed the player's fighters, added first, act before the
    // enemy's, and teammates keep their slot order.
    std::ranges::stable_sort(orderList, std::greater(), &OrderInfo::speed);

    S::PvPStruct fight{std::string(ResultByDefault()), enemyPreset, playerPresetNum};
    int steps = 0;
    for (; steps < kStepLimit && fight.result.empty(); ++steps) {
        // Wraps round the order: with six entries, step 7 is the turn of entry 1. The list cannot
        // be empty here, because an empty side has already set a result and the loop does not run.
        RunStep(orderList[steps % orderList.size()], fight);
    }
    if (steps == kStepLimit) {
        Log::Error("SafeLock");
    }
    Log::Info("SafeLock :{}", steps);
    cachedPvPStruct = fight;
    return fight;
}

void PvPCalculator::RefreshSp(float delay) {
    for (const E::PvPTeam team : kTeams) {
        for (S::PvPCharacterStruct& fighter : Side(team)) {
            // There is no upper limit. For an infinite rate the delay must be above 0, since
            // infinity times 0 is not a number; RunStep's marking time sees to that.
            fighter.sp += fighter.sp_per_second * delay;
        }
    }
}

bool PvPCalculator::GameOverCheck(E::PvPTeam myTeam) {
    // Also true for a side with no fighters at all, on which ResultByDefault relies.
    return std::ranges::none_of(Side(Opponent(myTeam)), [](const auto& fighter) { return fighter.curHp > 0; });
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(PvPCalculator::playerChaList, PvPCalculator::enemyChaList, PvPCalculator::orderList,
                   PvPCalculator::cachedPvPStruct, PvPCalculator::attributeInterpolationValue);

}  // namespace

}  // namespace asteron
