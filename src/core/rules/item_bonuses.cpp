/*
 * Adds up what the account's items give to one stat, source by source. Each bonus walks the owned
 * rows, finds the matching table row, lets through what fits the stat and the hero, and sums
 * values that grow with the item's level; the lab's rolls carry fixed values instead. The forms
 * without a StatSources argument run on the client's account, while the others read the rows,
 * tables and account info they are given. Stats are matched to table text through the enum's name,
 * so a renamed enum value would silently stop matching.
 */
#include "core/rules/item_bonuses.h"

#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/stats.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/equipment.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

/// A held upgrade button recomputes stats fifty times a second, so each JSON column is parsed once. The text is the
/// key: a changed row shows at once. The embedded server reckons arena teams on threads of its own, so each thread
/// keeps its own.
template <class Record>
const Record& Parsed(const std::string& json) {
    // Entries are never removed, and an unordered_map keeps its elements in place when it grows,
    // so the returned reference stays good for the life of the thread. Every distinct text stays
    // in memory as long.
    thread_local std::unordered_map<std::string, Record> parsed;
    const auto found = parsed.find(json);
    return (found != parsed.end() ? found : parsed.emplace(json, FromJsonText<Record>(json)).first)->second;
}

float EquipValue(const EquipData& equip, const PlayerEquipData& owned) {
    return GetGrowthValuePer(equip.status_val, equip.status_growth, owned.level);
}

// Each of the four stats has one slot in the account info. Another stat gets an empty id, for
// which FindOwnedEquip does no scan.
std::string WornEquipId(const PlayerInfoData& info, E::StatType stat) {
    switch (stat) {
        case E::StatType::hp:
            return info.body_armor;
        case E::StatType::attack:
            return info.glove;
        case E::StatType::critical_chance:
            return info.eyewear;
        case E::StatType::critical_damage:
            return info.in_ear;
        default:
            return "";
    }
}

/// A row that got its final id from a reward is still stored under its provisional one.
Row<PlayerEquipData> FindOwnedEquip(const DataStore& rows, const std::string& id) {
    // The lookup by key comes first, and the scan over the ids inside the rows runs only when it
    // fails. An empty id skips the scan, or a row whose own id is blank would pass for the worn
    // piece.
    const auto stored = rows.Find<PlayerEquipData>(id);
    return stored || id.empty() ? stored : rows.FindIf<PlayerEquipData>([&](const auto& row) { return row.id == id; });
}

// Only the first ability of the stat's type counts; equipment without one adds 0.
float AbilityValue(const CharacterEquipData& equip, E::StatType stat) {
    const auto& abilities = Parsed<S::CharacterEquipAbilityGroupStruct>(equip.stat_json).character_equip_ability_group;
    const auto ability = std::ranges::find(abilities, stat, &S::CharacterEquipAbilityStruct::ability_type);
    return ability != abilities.end() ? ability->ability_value : 0;
}

// The card's value grows with its level, and the enchantment then scales that value instead of
// adding to it. A card that has no entry for the stat gives 0.
float CardValue(const CharacterCardData& card, const PlayerCharacterCardData& owned, E::StatType stat) {
    const auto& stats = Parsed<S::StatGroupStruct>(card.stat_json).stat_group;
    const auto entry = std::ranges::find(stats, stat, &S::StatStruct::stat_type);
    if (entry == stats.end()) {
        return 0;
    }
    const float value = GetGrowthValuePer(entry->base_stat_per, entry->base_stat_per_growth, owned.level);
    // An enchant level of 0 must leave here, as the growth formula below starts at level 1.
    if (owned.enchant_level < 1) {
        return value;
    }
    const float enchant =
        GetGrowthValuePer(entry->base_enchant_stat_per, entry->base_enchant_stat_per_growth, owned.enchant_level, 1);
    // The enchantment is a percentage of the card's own value: a value of 20 with an enchantment
    // of 50 gives 20 * 1.5 = 30.
    return value * ((enchant + 100) * 0.01f);
}

// `counts` sees the table row and decides whether the relic is added. `Sum` is the type that the
// total is kept in; the result is narrowed to float at the end. Each relic arrives already
// rounded, so the total is made of the same values that a single relic reports.
template <class Sum, class Predicate>
float SumRelics(Predicate counts, const StatSources& from = ClientAccountSources()) {
    Sum sum = 0;
    for (const auto& owned : from.rows.All<PlayerRelicData>()) {
        if (const auto relic = from.tables.Get<RelicData>(owned->relic_id); counts(*relic)) {
            sum += GetRelicStatBonus(relic, owned);
        }
    }
    return static_cast<float>(sum);
}

}  // namespace

float GetEquipHoldBonus(E::StatType stat) {
    return GetEquipHoldBonus(ClientAccountSources(), stat);
}

// A piece of value 40 with a none_equip_rate of 25 adds 40 * 25 * 0.01 = 10. The worn piece is not
// left out, so it counts here as well as with its full value in GetEquippedStatBonus. Rounding is
// done once, on the total.
float GetEquipHoldBonus(const StatSources& from, E::StatType stat) {
    const std::string status = EnumName(stat);
    float sum = 0;
    for (const auto& owned : from.rows.All<PlayerEquipData>()) {
        if (const auto equip = from.tables.Get<EquipData>(owned->equip_id); equip->status == status) {
            sum += EquipValue(*equip, *owned) * static_cast<float>(equip->none_equip_rate) * 0.01f;
        }
    }
    return Round4(sum);
}

float GetEquippedStatBonus(E::StatType stat) {
    return GetEquippedStatBonus(ClientAccountSources(), stat);
}

// The slot alone decides: the piece's own status is not compared with the stat. An empty slot, or
// an id that no owned row has, gives 0.
float GetEquippedStatBonus(const StatSources& from, E::StatType stat) {
    const auto worn = FindOwnedEquip(from.rows, WornEquipId(from.info, stat));
    return worn ? EquipValue(*from.tables.Get<EquipData>(worn->equip_id), *worn) : 0;
}

float GetCharacterEquipBonus(const HeroRow& hero, E::StatType stat) {
    return GetCharacterEquipBonus(ClientAccountSources(), hero, stat);
}

// An owned piece names its table row by key and grade together, and the family check keeps other
// heroes' pieces out. At most one table row counts for each owned piece, and a piece without a
// match adds nothing.
float GetCharacterEquipBonus(const StatSources& from, const HeroRow& hero, E::StatType stat) {
    const auto character = GetCharacterData(from.tables, hero);
    float sum = 0;
    for (const auto& owned : from.rows.All<PlayerCharEquipData>()) {
        const auto equip = from.tables.FindIf<CharacterEquipData>([&](const CharacterEquipData& row) {
            return row.grade == owned->grade && row.key == owned->data_id &&
                   IsOfFamily(character->anim_controller_name, row.controller_name);
        });
        if (equip) {
            sum += AbilityValue(*equip, stat);
        }
    }
    return sum;
}

float GetCharacterCardBonus(const HeroRow& hero, E::StatType stat) {
    return GetCharacterCardBonus(ClientAccountSources(), hero, stat);
}

// All owned cards of the hero's family add up, each at its own level and enchantment.
float GetCharacterCardBonus(const StatSources& from, const HeroRow& hero, E::StatType stat) {
    const auto character = GetCharacterData(from.tables, hero);
    float sum = 0;
    for (const auto& owned : from.rows.All<PlayerCharacterCardData>()) {
        const auto card = from.tables.Get<CharacterCardData>(owned->card_id);
        if (IsOfFamily(character->anim_controller_name, card->controller_name)) {
            sum += CardValue(*card, *owned, stat);
        }
    }
    return sum;
}

float GetRelicStatBonus(const HeroRow& hero, E::StatType stat) {
    return GetRelicStatBonus(ClientAccountSources(), hero, stat);
}

// A relic must first fit the hero's attribute or be for "all". Then its status must name the stat
// or, for attack alone, be the family's own key: the family "RiZuru" looks for "RiZuru_attack". A
// family relic of a different attribute therefore adds nothing.
float GetRelicStatBonus(const StatSources& from, const HeroRow& hero, E::StatType stat) {
    const std::string attribute = GetCharacterData(from.tables, hero)->attribute;
    const std::string status = EnumName(stat);
    const std::string ownAttack = GetControllerName(from.tables, hero, true) + "attack";
    return SumRelics<float>(
        [&](const RelicData& relic) {
            return (relic.attribute == attribute || relic.attribute == "all") &&
                   (relic.status == status ||
                    (stat == E::StatType::attack && IsSameFamilyKey(relic.status, ownAttack)));
        },
        from);
}

float GetRelicStatBonus(std::string_view relicStatus) {
    return SumRelics<double>([&](const RelicData& relic) { return relic.status == relicStatus; });
}

// The attribute is compared as it stands, so relics of "all" are left out unless "all" is what the
// caller asks for.
float GetRelicStatBonus(std::string_view relicStatus, std::string_view attribute) {
    return SumRelics<double>(
        [&](const RelicData& relic) { return relic.status == relicStatus && relic.attribute == attribute; });
}

float GetRelicStatBonus(const Row<PlayerRelicData>& owned) {
    return GetRelicStatBonus(GetRow<RelicData>(owned->relic_id), owned);
}

float GetRelicStatBonus(const Row<RelicData>& relic, const Row<PlayerRelicData>& owned) {
    return Round4(GetGrowthValuePer(relic->status_val, relic->status_growth, owned->level, 1));
}

std::vector<Row<AmpleLabProbData>> GetAmpleLabRolls() {
    return GetAmpleLabRolls(ClientAccountSources());
}

std::vector<Row<AmpleLabProbData>> GetAmpleLabRolls(const StatSources& from) {
    const auto lab = from.rows.Find<PlayerAmpleInfoData>(from.info.pid);
    // There are as many slots as rows in the lab's info table. An account without a lab row gets 0
    // slots, which also keeps the loop from touching the null row.
    const int slots = lab ? static_cast<int>(from.tables.Count<AmpleLabInfoData>()) : 0;
    std::vector<Row<AmpleLabProbData>> rolls;
    for (int slot = 0; slot < slots; ++slot) {
        if (const std::string& rollId = lab->GetSlotProbID(slot); !rollId.empty()) {
            rolls.push_back(from.tables.Get<AmpleLabProbData>(rollId));
        }
    }
    return rolls;
}

float GetAmpleLabBonus(const HeroRow& hero, E::StatType stat) {
    return GetAmpleLabBonus(ClientAccountSources(), hero, stat);
}

// A roll applies when its type text contains the stat's key and also "all", the hero's attribute
// in lower case, or the hero's family. The test works on parts of the text, so a new type name
// must not contain one of these words by chance.
float GetAmpleLabBonus(const StatSources& from, const HeroRow& hero, E::StatType stat) {
    if (stat != E::StatType::hp && stat != E::StatType::critical_damage) {
        return 0;
    }
    const std::string_view statKey = stat == E::StatType::hp ? "hp" : "crit_damage";
    const std::string family = GetControllerName(from.tables, hero, true);
    const std::string attribute = ToLower(EnumName(GetAttribute(from.tables, hero)));
    const auto applies = [&](std::string_view type) {
        return asteron::Contains(type, statKey) &&
               (asteron::Contains(type, "all") || asteron::Contains(type, attribute) || IsOfFamily(type, family));
    };
    float sum = 0;
    for (const auto& roll : GetAmpleLabRolls(from)) {
        if (applies(roll->ample_stat_type)) {
            sum += roll->ample_stat_value;
        }
        // The second outcome of a roll is looked at for critical damage only. Both can apply to
        // the same hero, and then one roll adds both values.
        if (stat == E::StatType::critical_damage && applies(roll->ample_stat_type_2)) {
            sum += roll->ample_stat_value_2;
        }
    }
    return sum;
}

}  // namespace asteron::CommonUtil
