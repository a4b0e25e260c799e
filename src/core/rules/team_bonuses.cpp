/*
 * Works out what team buffs and passives give, each as a sum for one stat and as a final damage
 * table by family. For team buffs, a team is reduced to its family names, and a buff counts when
 * all its members are among them. For passives, the units of the running fight are walked, and
 * Covers decides whom each passive reaches. The sums can read from sources that the caller passes
 * in; the final damage tables read the client's store.
 */
#include "core/rules/team_bonuses.h"

#include "base/enum_names.h"
#include "core/rules/fixed_point.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {
namespace {

std::vector<std::string> MembersOf(const TeamBuffData& buff) {
    std::vector<std::string> members{buff.mem01, buff.mem02, buff.mem03, buff.mem04, buff.mem05};
    // Unused member columns are empty and must go, or no buff with fewer than five members could
    // be completed.
    std::erase(members, "");
    return members;
}

std::vector<std::string> FamiliesOf(const DataStore& tables, const std::vector<HeroRow>& team) {
    std::vector<std::string> families;
    for (const HeroRow& hero : team) {
        if (hero) {
            families.push_back(GetControllerName(tables, hero));
        }
    }
    return families;
}

// Names are matched with IsSameFamilyKey, not ==, so the entry found may be spelled differently
// from the member.
auto FindFamily(const std::vector<std::string>& families, const std::string& member) {
    return std::ranges::find_if(families, [&](const std::string& family) { return IsSameFamilyKey(family, member); });
}

std::vector<Row<TeamBuffData>> CompletedBuffs(const DataStore& tables, const std::vector<std::string>& families) {
    const auto isPresent = [&](const std::string& member) { return FindFamily(families, member) != families.end(); };
    // all_of is true for a buff without members, so the check for families keeps an empty team
    // from completing one.
    return tables.Where<TeamBuffData>(
        [&](const TeamBuffData& buff) { return !families.empty() && std::ranges::all_of(MembersOf(buff), isPresent); });
}

/// The table marks a bonus that a buff does not give with -1.
float BuffValue(const TeamBuffData& buff, E::StatType stat) {
    switch (stat) {
        case E::StatType::hp:
            return static_cast<float>(std::max(buff.hp, 0));
        case E::StatType::attack:
            return std::max(buff.attack, 0.0f);
        case E::StatType::critical_chance:
            return static_cast<float>(std::max(buff.critical_chance, 0));
        case E::StatType::critical_damage:
            return static_cast<float>(std::max(buff.critical_damage, 0));
        default:
            return 0;
    }
}

bool Raises(const S::SkillPassiveStruct& passive, E::StatType stat) {
    return passive.passive_type == E::PassiveType::StatPassive && passive.passive_stat_type == stat;
}

std::optional<E::Attribute> AttributeOf(E::Target target) {
    switch (target) {
        case E::Target::FirePlayerAll:
            return E::Attribute::Fire;
        case E::Target::NaturePlayerAll:
            return E::Attribute::Nature;
        case E::Target::WaterPlayerAll:
            return E::Attribute::Water;
        default:
            return std::nullopt;
    }
}

// The caller decides what isOwner means: GetPassiveStatBonus compares hero ids, AddPassive
// compares families.
bool Covers(const DataStore& tables, E::Target target, const HeroRow& hero, bool isOwner) {
    if (const auto attribute = AttributeOf(target)) {
        return GetAttribute(tables, hero) == attribute;
    }
    switch (target) {
        case E::Target::Player:
            return isOwner;
        case E::Target::PlayerAll:
            return true;
        case E::Target::PlayerAllExceptMe:
            return !isOwner;
        default:
            // Any other target is taken as a single family, whose name is the name of the enum
            // value.
            return IsOfFamily(GetCharacterData(tables, hero)->anim_controller_name, EnumName(target));
    }
}

/// A passive reaches each family once, but one for an attribute counts every hero of it.
void AddPassive(FinalDamageTable& table, const S::SkillPassiveStruct& passive, const HeroRow& owner,
                const std::vector<HeroRow>& team) {
    const std::string ownFamily = GetControllerName(owner);
    std::set<std::string> reached;
    for (const HeroRow& hero : team) {
        const std::string family = GetControllerName(hero);
        // With two Fire heroes of one family, a passive of 10 for FirePlayerAll adds 20 to that
        // family, but one for PlayerAll adds 10, as the second insert fails.
        if (Covers(ClientStore(), passive.passive_target, hero, family == ownFamily) &&
            (reached.insert(family).second || AttributeOf(passive.passive_target))) {
            table[family] += passive.passive_value;
        }
    }
}

}  // namespace

float GetTeamBuffStatBonus(const HeroRow& hero, E::StatType stat, int presetNum) {
    return GetTeamBuffStatBonus(ClientAccountSources(), hero, stat, presetNum);
}

float GetTeamBuffStatBonus(const StatSources& from, const HeroRow& hero, E::StatType stat, int presetNum) {
    const std::vector<HeroRow> team = GetPresetHeroes(from.rows, presetNum);
    const bool isMember = std::ranges::any_of(team, [&](const HeroRow& member) { return member->id == hero->id; });
    // Membership goes by the hero's id, so another hero of the same family in the preset does not
    // count.
    return isMember ? GetTeamBuffStatBonus(from.tables, stat, team) : 0;
}

float GetTeamBuffStatBonus(const HeroRow&, E::StatType stat, const std::vector<HeroRow>& team) {
    return GetTeamBuffStatBonus(ClientStore(), stat, team);
}

float GetTeamBuffStatBonus(const DataStore& tables, E::StatType stat, const std::vector<HeroRow>& team) {
    float sum = 0;
    for (const auto& buff : CompletedBuffs(tables, FamiliesOf(tables, team))) {
        sum += BuffValue(*buff, stat);
    }
    // Rounded once, after all buffs are added, so that rounding errors do not pile up.
    return Round4(sum);
}

float GetPassiveStatBonus(const HeroRow& hero, E::StatType stat) {
    // The account sources would not do here: their fight is empty, which makes the sum 0.
    return GetPassiveStatBonus(ClientStatSources(), hero, stat);
}

float GetPassiveStatBonus(const StatSources& from, const HeroRow& hero, E::StatType stat) {
    float sum = 0;
    for (const FightingHero& unit : from.fight.heroes) {
        for (const S::SkillPassiveStruct& passive : unit.passives) {
            // Passives of different units add up, even for the same target: 5 and 3 for PlayerAll
            // give 8.
            if (Raises(passive, stat) &&
                Covers(from.tables, passive.passive_target, hero, unit.playerCharacterId == hero->id)) {
                sum += passive.passive_value;
            }
        }
    }
    return sum;
}

FinalDamageTable GetTeamBuffFinalDamagePerDic(int presetNum) {
    const std::vector<std::string> families = FamiliesOf(ClientStore(), GetPresetHeroes(presetNum));
    FinalDamageTable table;
    for (const auto& buff : CompletedBuffs(ClientStore(), families)) {
        // Without this skip, a buff marked -1 would lower the damage of its members and give them
        // an entry.
        if (buff->attack <= 0) {
            continue;
        }
        for (const std::string& member : MembersOf(*buff)) {
            // CompletedBuffs has matched every member, so the search finds one. The key is the
            // team's spelling of the family, not the buff's.
            table[*FindFamily(families, member)] += buff->attack;
        }
    }
    return table;
}

FinalDamageTable GetPassiveFinalDamagePerDic() {
    FinalDamageTable table;
    std::vector<HeroRow> team;
    std::vector<FightingHero> units;
    // The loop owns the returned vector, so units can be moved out of it.
    for (FightingHero& unit : Rules::Sources().fightingHeroes()) {
        // A story's guest is no owned hero, and takes no part.
        if (const auto hero = FindRow<PlayerCharacterData>(unit.playerCharacterId)) {
            // Filled before any passive is added: in a single pass, a second hero of the same
            // family would reset its sum to 0.
            table[GetControllerName(hero)] = 0;
            team.push_back(hero);
            units.push_back(std::move(unit));
        }
    }
    // team and units grow together above, so one index gives a unit and its hero. Each passive
    // needs the complete team.
    for (size_t index = 0; index < units.size(); ++index) {
        for (const S::SkillPassiveStruct& passive : units[index].passives) {
            if (Raises(passive, E::StatType::attack)) {
                AddPassive(table, passive, team[index], team);
            }
        }
    }
    return table;
}

}  // namespace asteron::CommonUtil
