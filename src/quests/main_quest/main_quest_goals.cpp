/*
 * Measures how far a main quest has come and writes its description. MeasureMainQuest finds the
 * goal type in kMeasures, and the function stored there reads the player's state at that moment:
 * account fields, owned rows, the current team or a counter of AchievementManager. No progress is
 * kept here, so a value can also fall, for example when a hero leaves the team. A new goal type
 * needs an entry in the table, and a change in DescribeMainQuest if its text should show something
 * other than the goal amount.
 */
#include "quests/main_quest/main_quest_goals.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/format.h"
#include "base/prefs.h"
#include "battle/team/hero_team.h"
#include "battle/timed_buff.h"
#include "battle/units/base_character_info.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/quests.h"
#include "core/store/net_data_util.h"
#include "modes/delegation/delegate_manager.h"
#include "quests/achievements/achievement_manager.h"

namespace asteron {
namespace {

using Quest = const MainQuestData&;
using Measure = BigInteger (*)(Quest);

constexpr int kStageIdBase = 100000;
constexpr int kStoryIdBase = 200000;
constexpr std::string_view kFirstStageId = "100001";

constexpr std::string_view kRiZuru = "RiZuru_";
constexpr std::string_view kB = "B_";
constexpr std::string_view kPearl = "DuderUzadu_";

BigInteger Flag(bool isSet) {
    return isSet ? 1 : 0;
}

// The goal type is parsed as an E::GoalType, so a goal measured by a counter needs its name in
// that enum as well as in kMeasures. The key picks one counter within the type.
BigInteger Counter(Quest quest, const std::string& key) {
    return AchievementManager::Instance().GetPlayerGoalValue(ParseEnum<E::GoalType>(quest.goal_type), key);
}

BigInteger Count(Quest quest) {
    return Counter(quest, "COUNT");
}

BigInteger CountOfValue(Quest quest) {
    return Counter(quest, quest.goal_value);
}

/// The free dia counts whether or not an advert paid for it.
BigInteger CountWithAds(Quest quest) {
    // With 2 under FREE_DIA and 3 under FREE_DIA_AD the progress is 5. Other goal values add
    // nothing.
    return CountOfValue(quest) + (quest.goal_value == "FREE_DIA" ? Counter(quest, "FREE_DIA_AD") : 0);
}

BigInteger Delegations(Quest quest) {
    // A team that is away already counts before its first return.
    const BigInteger count = Count(quest);
    // This gives 1 while the first team is out. From a count of 1 on, a team that is away adds
    // nothing.
    return count == 0 ? Flag(DelegateManager::Instance().IsDelegating()) : count;
}

BigInteger WearsEquipment(Quest) {
    const PlayerInfoData& info = *PlayerInfo();
    // One filled slot out of the four is enough.
    return Flag(!info.glove.empty() || !info.body_armor.empty() || !info.eyewear.empty() || !info.in_ear.empty());
}

BigInteger HasKilledBoss(Quest) {
    // Inferred from the player's position: still being at wave 1 of the first stage means no, and
    // any other place means yes.
    return Flag(PlayerInfo()->playable_stage != kFirstStageId || PlayerInfo()->playable_wave != 1);
}

BigInteger ActiveBuffs(Quest) {
    return std::ranges::count_if(AllRows<BuffData>(), [](const auto& buff) { return bool(BuffInForce(buff->id)); });
}

BigInteger HeroLevel(std::string_view prefix) {
    const auto hero = NetDataUtil::GetPlayerCharacterDataByController(prefix);
    // A hero the player does not own reads as level 1, whereas the attack level below falls back
    // to 0.
    return hero ? hero->level : 1;
}

BigInteger MainHeroAttackLevel(Quest) {
    const auto hero = NetDataUtil::GetPlayerCharacterDataByController(kRiZuru);
    return hero ? hero->attack_level : 0;
}

BigInteger IsInTeam(std::string_view prefix) {
    return Flag(std::ranges::any_of(HeroTeam::CurrentUnits(), [prefix](const Ref<BaseCharacterInfo>& unit) {
        // Heroes are recognized by a piece of their animation controller's name, not by their id.
        return Contains(GetRow<CharacterData>(unit->id)->anim_controller_name, prefix);
    }));
}

BigInteger TeamLevels(Quest) {
    int levels = 0;
    for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
        levels += unit->characterLevel;
    }
    return levels;
}

template <class Owned>
BigInteger LevelGain(const std::vector<Row<Owned>>& items) {
    int gain = 0;
    for (const Row<Owned>& item : items) {
        // Counts the levels gained above the first, so items at levels 1, 4 and 6 give 0 + 3 + 5 =
        // 8. The max keeps a level of 0 from lowering the sum.
        gain += std::max(item->level - 1, 0);
    }
    return gain;
}

BigInteger EquipLevelGain(std::string_view slot) {
    return LevelGain(RowsWhere<PlayerEquipData>([slot](const PlayerEquipData& owned) {
        // The owned row holds just the equipment's id, so its slot comes from the EquipData row.
        // Items without such a row are left out, and worn or not makes no difference.
        const auto equip = FindRow<EquipData>(owned.equip_id);
        return equip && equip->type == slot;
    }));
}

// The values are plain function pointers, so a lambda here must not capture anything and must
// return exactly BigInteger. That is why those whose expression has another type spell out the
// return type.
const std::map<std::string_view, Measure> kMeasures = {
    {"PLAYER_STATUS", [](Quest) -> BigInteger { return NetDataUtil::PlayerAccountLevel(); }},
    {"FEVER_LEVEL", [](Quest) -> BigInteger { return PlayerInfo()->fever_level; }},
    {"BATTLE_SPEED_LEVEL", [](Quest) -> BigInteger { return PlayerInfo()->battle_speed_level; }},
    {"COLLEAGUE_ATTACK_LEVEL", [](Quest) -> BigInteger { return PlayerInfo()->colleague_attack_level; }},
    {"SET_NICK", [](Quest) { return Flag(PlayerInfo()->is_set_nick); }},
    {"SET_MASCOT", [](Quest) { return Flag(!PlayerInfo()->mascot_id.empty()); }},
    {"EQUIP_ITEM", WearsEquipment},
    {"FIRST_BOSS_KILL", HasKilledBoss},
    {"ACTIVE_AUTO_FEVER", [](Quest) { return Flag(Prefs::GetString("FeverAuto", "off") == "on"); }},
    {"ACTIVE_BUFF", ActiveBuffs},
    {"RIZURU_LEVEL", [](Quest) { return HeroLevel(kRiZuru); }},
    {"B_LEVEL", [](Quest) { return HeroLevel(kB); }},
    {"PEARL_LEVEL", [](Quest) { return HeroLevel(kPearl); }},
    {"RIZURU_ATTACK_STAT", MainHeroAttackLevel},
    {"TEAM_B", [](Quest) { return IsInTeam(kB); }},
    {"TEAM_PEARL", [](Quest) { return IsInTeam(kPearl); }},
    {"TEAM_TOTAL_COUNT", [](Quest) -> BigInteger { return HeroTeam::CurrentUnits().size(); }},
    {"TEAM_TOTAL_LEVEL_COUNT", TeamLevels},
    {"EQUIP_UPGRADE_GLOVE", [](Quest) { return EquipLevelGain("glove"); }},
    {"EQUIP_UPGRADE_EYEWEAR", [](Quest) { return EquipLevelGain("eyewear"); }},
    {"EQUIP_UPGRADE_IN_EAR", [](Quest) { return EquipLevelGain("in_ear"); }},
    {"EQUIP_UPGRADE_BODY_ARMOR", [](Quest) { return EquipLevelGain("body_armor"); }},
    {"EQUIP_UPGRADE_ALL_COUNT", [](Quest) { return LevelGain(AllRows<PlayerEquipData>()); }},
    {"RELIC_LEVEL_UP", [](Quest) { return LevelGain(AllRows<PlayerRelicData>()); }},
    {"CARD_LEVEL_UP", [](Quest) { return LevelGain(AllRows<PlayerCharacterCardData>()); }},
    {"STAGE_CLEAR", CountOfValue},
    {"STORY_CLEAR", CountOfValue},
    {"GACHA", CountOfValue},
    {"COLLECT_CHARACTER", CountWithAds},
    {"BUY_PRODUCT", CountWithAds},
    {"UPGRADE_RELIC", Count},
    {"ACHIEVEMENT_CLEAR", Count},
    {"MISSION_CLEAR", Count},
    {"PVP_WIN", Count},
    {"KILL_ENEMY", Count},
    {"QUEST_UPGRADE", Count},
    {"RUSH_TOWER", Count},
    {"EQUIP_COMPOSE", Count},
    {"DELEGATE", Delegations},
};

int NumberOf(const std::string& id, int idBase) {
    const auto number = TryParseInt(id);
    // The id "100012" with a base of 100000 gives stage 12. An id that is not a number gives 1.
    return number ? *number - idBase : 1;
}

}  // namespace

std::optional<MainQuestProgress> MeasureMainQuest(const MainQuestData& quest) {
    // Endless buffs meet the goal outright, whatever its amount, without counting the buffs in
    // force.
    if (quest.goal_type == "ACTIVE_BUFF" && PlayerInfo()->infinity_buff) {
        return MainQuestProgress{1, 1};
    }
    const auto measure = kMeasures.find(quest.goal_type);
    if (measure == kMeasures.end()) {
        // The main quest panel then shows no progress and offers no claim.
        return std::nullopt;
    }
    return MainQuestProgress{measure->second(quest), quest.goal_amount};
}

std::string DescribeMainQuest(const MainQuestData& quest) {
    const std::string format = ToText(quest.desc_text);
    if (quest.goal_type == "STAGE_CLEAR") {
        return Format(format, NumberOf(quest.goal_value, kStageIdBase));
    }
    if (quest.goal_type == "STORY_CLEAR") {
        return Format(format, NumberOf(quest.goal_value, kStoryIdBase));
    }
    return Format(format, quest.goal_amount);
}

}  // namespace asteron
