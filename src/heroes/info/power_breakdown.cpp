/*
 * Builds a table of 10 rows with 7 text cells that shows what the sources of a hero's power
 * contribute. `ValueRow` makes the first and last rows, plain values without a sign; the rows
 * between hold bonuses written with "+". The row makers ask callbacks for the number of a stat and
 * fix the order of the cells themselves, so a change to that order must be made in `ValueRow`,
 * `BonusRow` and `PetRow` together. `StatPowerPopup` pairs rows and cells with its labels by
 * index.
 */
#include "heroes/info/power_breakdown.h"

#include <functional>

#include "base/format.h"
#include "core/rules/costume_bonuses.h"
#include "core/rules/final_damage.h"
#include "core/rules/final_stats.h"
#include "core/rules/item_bonuses.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/short_text.h"

namespace asteron {
namespace {

using namespace CommonUtil;
using enum E::StatType;
using ExtensionContainer::ToShortString;
using Bonus = std::function<float(E::StatType)>;

const PowerCell kZero{"+0%"};

PowerCell Amount(const BigInteger& value) {
    return {ToShortString(value), value > 0};
}

PowerCell Percent(float value) {
    return {Format("{0}%", value), value > 0};
}

PowerCell Plus(float value) {
    return {Format("+{0}%", value), value > 0};
}

// The bonuses of attack and hp grow large, so they drop their fractions.

PowerCell PlusShort(float value) {
    // Activity is judged on the whole number, in step with the text: 0.4 gives "+0%" and inactive,
    // whereas `Plus` gives "+0.4%" and active.
    const BigInteger whole(value);
    return {"+" + ToShortString(whole) + "%", whole > 0};
}

PowerCell PlusDigits(float value) {
    const BigInteger whole(value);
    return {Format("+{0}%", whole), whole > 0};
}

// Attack and hp come as `BigInteger` and the rates as float, hence two callbacks for one set of
// stats.
PowerRow ValueRow(const std::function<BigInteger(E::StatType)>& amount, const Bonus& rate, float finalDamage) {
    return {Amount(amount(attack)), Percent(rate(critical_chance)),       Percent(rate(critical_damage)),
            Amount(amount(hp)),     Percent(rate(super_critical_chance)), Percent(rate(super_critical_damage)),
            Percent(finalDamage)};
}

PowerRow BonusRow(const Bonus& bonus, float finalDamage = 0) {
    return {PlusShort(bonus(attack)), Plus(bonus(critical_chance)),       Plus(bonus(critical_damage)),
            PlusDigits(bonus(hp)),    Plus(bonus(super_critical_chance)), Plus(bonus(super_critical_damage)),
            Plus(finalDamage)};
}

float CommonEquipBonus(E::StatType stat) {
    return GetEquippedStatBonus(stat) + GetEquipHoldBonus(stat);
}

float CostumeBonus(E::StatType stat) {
    return stat == super_critical_damage ? GetCostumeGrowthBonus(stat) : GetCostumeLevelBonus(stat);
}

PowerRow ExclusiveEquipRow(const HeroRow& hero) {
    // Stats other than attack and critical damage report 0 and so show as an inactive "+0%".
    const auto bonus = [&](E::StatType stat) {
        return stat == attack || stat == critical_damage ? GetCharacterEquipBonus(hero, stat) : 0;
    };
    return BonusRow(bonus, GetEquipFinalDamage(hero));
}

PowerRow PetRow() {
    // These cells go through `Plus`, so attack and hp keep their fractions in this row.
    const auto held = [](E::StatType stat) { return Plus(GetPetHoldBonus(stat)); };
    return {held(attack),
            kZero,
            held(critical_damage),
            held(hp),
            held(super_critical_chance),
            held(super_critical_damage),
            held(final_damage)};
}

}  // namespace

std::array<PowerRow, 10> BreakDownPower(const HeroRow& hero, int presetNum) {
    // The lambdas may capture by reference because the row makers call them before returning.
    // `presetNum` affects the last row alone.
    return {
        ValueRow([&](E::StatType stat) { return GetBaseStatBigInteger(hero, stat); },
                 [&](E::StatType stat) { return GetBaseStat(hero, stat); }, GetPassiveFinalDamage(hero)),
        BonusRow(CommonEquipBonus),
        ExclusiveEquipRow(hero),
        BonusRow([&](E::StatType stat) { return GetRelicStatBonus(hero, stat); }),
        BonusRow([&](E::StatType stat) { return GetCharacterCardBonus(hero, stat); }),
        BonusRow([&](E::StatType stat) { return GetAmpleLabBonus(hero, stat); }, GetAmpleLabFinalDamage(hero)),
        BonusRow(CostumeBonus, GetCostumeFinalDamagePer()),
        BonusRow([](E::StatType stat) { return GetCostumeBadgeBonus(stat); }, GetAllCostumeBadgeFinalDamagePer()),
        PetRow(),
        ValueRow([&](E::StatType stat) { return GetFinalStatBigInteger(hero, stat, presetNum); },
                 [&](E::StatType stat) { return GetFinalStat(hero, stat, presetNum); }, GetSumFinalDamage(hero)),
    };
}

}  // namespace asteron
