// Every hero's first passive. The stat formulas read these from their data, so a class only says which numbers its
// description shows, and in which order.
#include <algorithm>

#include "skills/framework/skill_factory.h"
#include "skills/patterns/skill_text.h"

namespace asteron {
namespace {

using enum E::StatType;
using enum E::Target;

/// Picks the first passive that raises this stat of these heroes.
struct Slot {
    E::Target target;
    E::StatType stat;
};

// Returns the passive_value of the first entry in stage_passives that matches on both target and
// stat, so if two entries match, the earlier one wins. Without a match it yields 0, and the
// description then shows a zero instead of failing.
float ValueOf(Slot slot, const S::SkillStruct& sStruct) {
    const auto found = std::ranges::find_if(sStruct.stage_passives, [&](const S::SkillPassiveStruct& passive) {
        return passive.passive_target == slot.target && passive.passive_stat_type == slot.stat;
    });
    return found != sStruct.stage_passives.end() ? found->passive_value : 0;
}

// The slots are template arguments, so a hero needs only an alias and no class body of its own.
// The pack expands in the order written, and that order decides which placeholder of the text gets
// which number. With Slot{Player, hp} before Slot{PlayerAll, critical_damage}, the hp value is the
// first argument and the critical damage value the second. Reordering the slots therefore changes
// the text.
template <Slot... slots>
class StatPassive : public BaseSkill {
    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::Describe(skillData, ValueOf(slots, sStruct)...);
    }
};

using BPassive =
    StatPassive<Slot{PlayerAllExceptMe, attack}, Slot{PlayerAllExceptMe, hp}, Slot{PlayerAllExceptMe, critical_damage}>;
using DanyangPassive = StatPassive<Slot{PlayerAll, attack}, Slot{PlayerAll, hp}>;
using DoVoPassive = StatPassive<Slot{PlayerAll, hp}, Slot{PlayerAll, attack}, Slot{PlayerAll, critical_damage}>;
using DuderUzaduPassive = StatPassive<Slot{Player, attack}, Slot{PlayerAllExceptMe, critical_damage}>;
using IvanPassive = StatPassive<Slot{PlayerAll, critical_damage}, Slot{PlayerAll, hp}>;
using JaneSonataPassive = StatPassive<Slot{Player, hp}, Slot{PlayerAll, critical_damage}>;
using KiriloPassive = StatPassive<Slot{PlayerAll, hp}, Slot{PlayerAll, attack}, Slot{PlayerAll, critical_damage}>;
using MattDionPassive =
    StatPassive<Slot{NaturePlayerAll, hp}, Slot{NaturePlayerAll, attack}, Slot{NaturePlayerAll, critical_damage}>;
using MaximPassive = StatPassive<Slot{Player, attack}, Slot{Player, critical_damage}, Slot{Kirilo_, attack},
                                 Slot{Kirilo_, critical_damage}>;
using NankiPassive = StatPassive<Slot{FirePlayerAll, attack}, Slot{PlayerAll, critical_damage}>;
using RiZuruPassive = StatPassive<Slot{PlayerAll, hp}, Slot{PlayerAll, attack}>;
using VoRaziVodPassive =
    StatPassive<Slot{RiZuru_, attack}, Slot{WaterPlayerAll, attack}, Slot{PlayerAll, critical_damage}>;
using WithrowPassive = StatPassive<Slot{Player, skill_damage}, Slot{WaterPlayerAll, critical_damage}>;

REGISTER_SKILL(BPassive);
REGISTER_SKILL(DanyangPassive);
REGISTER_SKILL(DoVoPassive);
REGISTER_SKILL(DuderUzaduPassive);
REGISTER_SKILL(IvanPassive);
REGISTER_SKILL(JaneSonataPassive);
// KiriloPassive and DoVoPassive list the same slots in the same order, so both aliases name one
// and the same type. Only the name passed here tells the two registrations apart.
REGISTER_SKILL(KiriloPassive);
REGISTER_SKILL(MattDionPassive);
REGISTER_SKILL(MaximPassive);
REGISTER_SKILL(NankiPassive);
REGISTER_SKILL(RiZuruPassive);
REGISTER_SKILL(VoRaziVodPassive);
REGISTER_SKILL(WithrowPassive);

}  // namespace
}  // namespace asteron
