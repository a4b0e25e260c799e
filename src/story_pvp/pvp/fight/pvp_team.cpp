#include "story_pvp/pvp/fight/pvp_team.h"

#include <limits>

#include "base/format.h"
#include "core/rules/final_stats.h"
#include "core/rules/fixed_point.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"
#include "heroes/team/team_requests.h"

namespace asteron {
namespace {

constexpr float kFullGauge = 100;
/// The arena shows power in groups of three digits up to the most that a preset's `party_power` holds, thirteen
/// characters that a hero's card still shows at nearly full size. A grown team's power runs to thirty digits and more,
/// which in groups would shrink to a third of that size, too small to read: it shows in the short form, as every
/// other big number of the game does.
constexpr int kLargestPlainPower = std::numeric_limits<int>::max();

}  // namespace

Json OwnPvPPreset(int presetNum) {
    const Row<PlayerPresetData> preset = FindTeamPreset(presetNum);
    return preset ? ToJson(*preset) : Json();
}

std::vector<PvPMember> ReadPvPTeam(const Json& preset) {
    std::vector<PvPMember> team;
    for (int slot = 0; slot < kPvPTeamSize; ++slot) {
        const auto field = [&](std::string_view name) -> const Json& { return preset[Format(name, slot + 1)]; };
        const Row<CharacterData> hero = FindRow<CharacterData>(field("char_data_{0}").AsString());
        if (field("char_{0}").AsString().empty() || !hero) {
            continue;
        }
        team.push_back({.slot = slot,
                        .hero = hero,
                        .level = field("char_{0}_lv").AsInt(),
                        .targeting = field("pvp_attack_type_{0}").AsString(),
                        .attack = field("char_{0}_attack_point").AsBigInteger(),
                        .hp = field("char_{0}_hp_point").AsBigInteger(),
                        .speed = field("char_{0}_speed_point").AsFloat(),
                        .criticalChance = field("char_{0}_critical_chance").AsFloat(),
                        .criticalDamage = field("char_{0}_critical_damage").AsFloat(),
                        .defence = field("char_{0}_defence").AsFloat()});
    }
    return team;
}

float PvPSpPerSecond(const CharacterData& hero) {
    const Row<SkillData> skill = FindRow<SkillData>(hero.skill_a);
    const float multiple = NetDataUtil::GetGlobalSettingFloat("pvp_cooltime_multiple");
    if (!skill || skill->cooltime < 0 || multiple <= 0) {
        return 0;
    }
    // A skill without a cooldown fills its gauge at once, so that it is ready at each of its hero's turns.
    return skill->cooltime == 0 ? std::numeric_limits<float>::infinity() : multiple * (kFullGauge / skill->cooltime);
}

BigInteger PvPMaxHp(const BigInteger& presetHp) {
    return CommonUtil::Multiply(presetHp, NetDataUtil::GetGlobalSettingFloat("pvp_hp_multiple"));
}

BigInteger PvPTeamPower(const Json& preset) {
    if (const int stated = preset["party_power"].AsInt(); stated < kLargestPlainPower) {
        return stated;
    }
    // The field has 32 bits, which a grown team exceeds.
    BigInteger power;
    for (const PvPMember& member : ReadPvPTeam(preset)) {
        power += CommonUtil::GetFinalPower(member.attack, member.hp, member.criticalChance, member.criticalDamage);
    }
    return power;
}

std::string PvPPowerText(const BigInteger& power) {
    return power <= kLargestPlainPower ? ToString(power, "N0") : ExtensionContainer::ToShortString(power);
}

}  // namespace asteron
