/*
 * Reads the relics' cuts into one table for normal enemies and one for bosses, from which `Apply`
 * takes the attribute's own cut together with the cut for all attributes.
 */
#include "stage/enemies/enemy_cuts.h"

#include <string>

#include "base/enum_names.h"
#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/rules/item_bonuses.h"

namespace asteron {
namespace {

BigInteger CutBy(const BigInteger& value, float attributeCut, float allCut) {
    // The two cuts add up before they apply: 30 and 20 leave 500 of 1000, while 60 and 50 leave
    // -100, since nothing is clamped here.
    return CommonUtil::Multiply(value, (100 - attributeCut - allCut) * 0.01f);
}

}  // namespace

EnemyCuts EnemyCuts::FromRelics() {
    const auto readTable = [](const std::string& kind) {
        const auto readCut = [&kind](const std::string& attribute) {
            return Cut{CommonUtil::GetRelicStatBonus(kind + "_enemy_hp_dec", attribute),
                       CommonUtil::GetRelicStatBonus(kind + "_enemy_shield_dec", attribute)};
        };
        Table table{.all = readCut("all")};
        // The array's remaining slot keeps its zero cuts, so an enemy of that attribute loses the
        // `all` share alone.
        for (const E::Attribute attribute : {E::Attribute::Fire, E::Attribute::Nature, E::Attribute::Water}) {
            table.byAttribute.at(static_cast<size_t>(attribute)) = readCut(ToLower(EnumName(attribute)));
        }
        return table;
    };
    EnemyCuts cuts;
    cuts.normal = readTable("normal");
    cuts.boss = readTable("boss");
    return cuts;
}

EnemyVitals EnemyCuts::Apply(const EnemyVitals& uncut, E::Attribute attribute, bool isBoss) const {
    const Table& table = isBoss ? boss : normal;
    const Cut& own = table.byAttribute.at(static_cast<size_t>(attribute));
    return {CutBy(uncut.hp, own.hp, table.all.hp), CutBy(uncut.shield, own.shield, table.all.shield)};
}

}  // namespace asteron
