// One turn of the calculator: the target, then a normal attack or the skill.
#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "core/rules/fixed_point.h"
#include "core/rules/hero_family.h"
#include "core/rules/small_helpers.h"
#include "core/store/net_data_util.h"
#include "skills/framework/skill_factory.h"
#include "story_pvp/pvp/fight/pvp_calculator.h"

namespace asteron {
namespace {

using Fighter = S::PvPCharacterStruct;
using CommonUtil::Multiply;

// The least gauge for a skill. UseSkill empties the gauge whatever it held, so points above 100
// are not carried over.
constexpr float kSkillCost = 100;
constexpr float kPercent = 0.01f;
/// Maxim banks the damage that he takes and gives it back with his skill; DoVo sees through a DoVo's hiding.
constexpr std::string_view kBankingFamily = "Maxim";
constexpr std::string_view kHidingFamily = "DoVo";
constexpr std::string_view kHidingBuff = "BuffImmunePerfectHide";

/// In list order, apart from `except`.
std::vector<Fighter*> Living(E::PvPTeam team, const Fighter* except = nullptr) {
    // The pointers lead into the team's own list, so changes made through them reach the fight.
    // They hold only as long as nobody is added to that list or taken from it.
    std::vector<Fighter*> living;
    for (Fighter& fighter : PvPCalculator::Side(team)) {
        if (fighter.curHp > 0 && &fighter != except) {
            living.push_back(&fighter);
        }
    }
    return living;
}

// Overkill and excess healing vanish in the clamp: a fighter at 30 who loses 50 ends at 0, not at
// -20.
void ChangeHp(Fighter& fighter, const BigInteger& change) {
    fighter.curHp = std::clamp<BigInteger>(fighter.curHp + change, 0, fighter.maxHp);
}

// The bank grows by the whole damage, not by the health lost. It grows only here: splash damage
// goes straight to ChangeHp.
void Strike(Fighter& target, const BigInteger& damage) {
    ChangeHp(target, -damage);
    if (IsOfFamily(target.animControllerName, kBankingFamily)) {
        target.storedDamage += damage;
    }
}

// Values are fractions, and buffs of one type under different keys add up: 0.2 and 0.3 give 0.5.
float BuffSum(const Fighter& fighter, E::BuffType type) {
    float sum = 0;
    for (const S::SkillBuffStruct& buff : fighter.buffList) {
        sum += buff.type == type ? buff.buff_value : 0;
    }
    return sum;
}

// Hiding is seen through only while it is the sole immunity. A second Immune buff beside it blocks
// even a DoVo's attack.
bool IsImmuneTo(const Fighter& target, const Fighter& attacker) {
    // A copy, because the filter below would otherwise strip the target of its other buffs.
    std::vector<S::SkillBuffStruct> immunities = target.buffList;
    std::erase_if(immunities, [](const S::SkillBuffStruct& buff) { return buff.type != E::BuffType::Immune; });
    const bool isSeenThrough = immunities.size() == 1 && immunities.front().key == kHidingBuff &&
                               IsOfFamily(attacker.animControllerName, kHidingFamily);
    return !immunities.empty() && !isSeenThrough;
}

/// Those whom the attacker's attribute beats, or else those of its own, or else all.
std::vector<Fighter*> PreferredTargets(const Fighter& attacker, const std::vector<Fighter*>& opponents) {
    for (const E::AttributeVSResult wanted : {E::AttributeVSResult::Win, E::AttributeVSResult::Draw}) {
        std::vector<Fighter*> candidates = opponents;
        std::erase_if(candidates, [&](const Fighter* opponent) {
            return NetDataUtil::GetVS(attacker.attribute, opponent->attribute) != wanted;
        });
        if (!candidates.empty()) {
            return candidates;
        }
    }
    // Reached when no opponent gives Win or Draw; the list is returned whole, so a non-empty list
    // never yields an empty choice.
    return opponents;
}

// Kinds are read from the caster's side: Player is the attacker itself, even when it fights for
// the enemy team. A kind not listed reaches nobody, and CastBuff then does nothing.
std::vector<Fighter*> Recipients(E::Target kind, Fighter& attacker, Fighter& target) {
    switch (kind) {
        case E::Target::Player:
            return {&attacker};
        case E::Target::Enemy:
            return {&target};
        case E::Target::PlayerAll:
            return Living(attacker.team);
        case E::Target::EnemyAll:
            return Living(target.team);
        case E::Target::PlayerAllExceptMe:
            return Living(attacker.team, &attacker);
        default:
            return {};
    }
}

/// Buffs of one key never stack: a second one only renews the turns of the first.
void CastBuff(const S::SkillBuffStruct& buff, Fighter& attacker, Fighter& target) {
    for (Fighter* recipient : Recipients(buff.target, attacker, target)) {
        // The search goes by key and not by type, so two buffs of one type can be held together,
        // and BuffSum adds them.
        const auto held = std::ranges::find(recipient->buffList, buff.key, &S::SkillBuffStruct::key);
        if (held != recipient->buffList.end()) {
            // The turns are set, not added: with 1 left, a new cast of 3 gives 3. The value of the
            // first buff stays as it was.
            held->act_turn = buff.act_turn;
        } else {
            recipient->buffList.push_back(buff);
        }
    }
}

/// Adds the bank to the first hit and answers how much that was; it is lost on an immune target.
BigInteger ReleaseBank(Fighter& attacker, const Fighter& target, std::vector<S::DamageStruct>& hits) {
    // The bank is emptied before the target is checked, which is why an immune target costs the
    // attacker all of it.
    const BigInteger bank = std::exchange(attacker.storedDamage, 0);
    if (bank == 0 || HoldsBuff(target, E::BuffType::Immune)) {
        return 0;
    }
    // A skill without hits of its own still needs one entry to carry the bank into the flow.
    if (hits.empty()) {
        hits.emplace_back();
    }
    hits.front().damage += bank;
    // The caller's total was worked out before the bank joined the hits, so it has to add this
    // amount itself.
    return bank;
}

// Fills the flow and applies it to the fighters. Damage, healing and splash are all worked out
// before any health changes, so the skill reckons with the health from before its own blow.
void UseSkill(BaseSkill& skill, Fighter& attacker, Fighter& target, S::PvPFlowStruct& flow) {
    // RunStep adds points after the attack, so the gauge starts to refill during this very skill.
    attacker.sp = 0;
    flow.attackType = PvPCalculator::kSkillAttack;
    for (const S::SkillBuffStruct& buff : skill.skillStruct.pvp_buffs) {
        CastBuff(buff, attacker, target);
    }

    BigInteger totalDamage;
    flow.damageList = skill.GetPvPDamageStruct(attacker, target, totalDamage);
    flow.healList = skill.GetHealStruct(attacker);
    flow.delay = skill.GetPvPSkillTime();
    // Copies of the target's living teammates. Their places here differ from those in the team:
    // with target 0 of three, fighters 1 and 2 sit at 0 and 1. A splash must name the place in the
    // team, as it is looked up there below.
    std::vector<Fighter> bystanders;
    for (const Fighter* bystander : Living(target.team, &target)) {
        bystanders.push_back(*bystander);
    }
    flow.splashDamageList = skill.GetSplashDamageStruct(attacker, bystanders);
    totalDamage += ReleaseBank(attacker, target, flow.damageList);

    Strike(target, totalDamage);
    for (const S::HealStruct& heal : flow.healList) {
        ChangeHp(PvPCalculator::Side(heal.team).at(heal.targetIndex), heal.recoveryHp);
    }
    for (const S::SplashDamageStruct& splash : flow.splashDamageList) {
        ChangeHp(PvPCalculator::Side(splash.team).at(splash.targetIndex), -splash.damage);
    }
}

}  // namespace

// A full gauge alone is not enough: if the factory gives no skill, the fighter strikes normally
// and keeps its points.
S::PvPFlowStruct PvPCalculator::Attack(const OrderInfo& orderInfo) {
    S::PvPFlowStruct flow{
        .team = orderInfo.team, .index = orderInfo.index, .targetIndex = GetAttackTargetIndex(orderInfo)};
    Fighter& attacker = Side(flow.team).at(flow.index);
    Fighter& target = Side(Opponent(flow.team)).at(flow.targetIndex);

    if (const auto skill = attacker.sp >= kSkillCost ? SkillFactory::CreateFromRow(attacker.skillKey) : nullptr) {
        UseSkill(*skill, attacker, target, flow);
        return flow;
    }
    flow.attackType = kNormalAttack;
    flow.delay = kNormalAttackSeconds;
    // A normal attack has exactly one entry, even against an immune target; the replay reads the
    // first without asking.
    flow.damageList = {GetRealNormalDamageStruct(attacker, target)};
    Strike(target, flow.damageList.front().damage);
    return flow;
}

int PvPCalculator::GetAttackTargetIndex(const OrderInfo& attackerOrderInfo) {
    const Fighter& attacker = Side(attackerOrderInfo.team).at(attackerOrderInfo.index);
    const std::vector<Fighter*> opponents = Living(Opponent(attacker.team));
    if (opponents.empty()) {
        Log::Error("Cannot Find Min Health Target");
        return 0;
    }
    if (attacker.targetingType == E::PvPTargetingType::AttributeFirst) {
        return Random::Pick(PreferredTargets(attacker, opponents))->index;
    }
    // Among equals the first wins: at 50, 30 and 30 the second is struck. The fighter's own index
    // is returned, since the list of the living shifts once somebody has fallen.
    return (*std::ranges::min_element(opponents, std::less(), &Fighter::curHp))->index;
}

S::DamageStruct PvPCalculator::GetRealNormalDamageStruct(const Fighter& attacker, const Fighter& target) {
    using enum E::BuffType;
    S::DamageStruct hit;
    if (IsImmuneTo(target, attacker)) {
        return hit;
    }

    const BigInteger base = Multiply(attacker.attack, (attacker.speed + 100) * kPercent);
    hit.damage = base;
    // The chance is in percent points, the buff a fraction: a CritChanceInc of 0.2 adds 20 points.
    hit.isCritical = ExtensionContainer::CheckRandom100(attacker.criticalPer + 100 * BuffSum(attacker, CritChanceInc));
    if (hit.isCritical && attacker.criticalDamagePer > 0) {
        hit.damage += Multiply(base, attacker.criticalDamagePer * kPercent);
    }
    // Defence takes its share of the base, not of the sum with the critical bonus.
    if (target.defPer > 0 && !HoldsBuff(target, DefenceZero)) {
        hit.damage -= Multiply(base, target.defPer * kPercent);
    }

    const E::AttributeVSResult match = NetDataUtil::GetVS(attacker.attribute, target.attribute);
    // A divisor of 0 switches the attribute bonus off instead of dividing by zero.
    const BigInteger share = attributeInterpolationValue != 0 ? hit.damage / attributeInterpolationValue : BigInteger();
    if (match == E::AttributeVSResult::Win) {
        hit.damage += share;
        hit.attribute = attacker.attribute;
    } else if (match == E::AttributeVSResult::Lose) {
        hit.damage -= share;
    }

    // The buffs of both fighters are added up before they multiply: 0.2 on the target and 0.3 on
    // the attacker give 1.5, not 1.56.
    const float multiplier =
        1 + BuffSum(target, GetDamageInc) + BuffSum(attacker, DamageInc) - BuffSum(target, GetDamageDec);
    // A hit that is not stopped by immunity deals at least 1, even where defence above 100 has
    // pushed the damage below zero.
    hit.damage = multiplier > 0 ? std::max<BigInteger>(Multiply(hit.damage, multiplier), 1) : BigInteger(1);
    return hit;
}

}  // namespace asteron
