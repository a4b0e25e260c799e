#pragma once

#include <string_view>

#include "core/rules/heroes.h"

namespace asteron {

struct AmpleLabProbData;
struct PlayerRelicData;
struct RelicData;

/// What equipment, buff cards, relics and the lab add to a stat, in percent points.
namespace CommonUtil {

/// Every owned piece of equipment gives a share of its value, worn or not.
float GetEquipHoldBonus(E::StatType stat);
float GetEquipHoldBonus(const StatSources& from, E::StatType stat);
/// The full value of the piece worn in the stat's slot.
float GetEquippedStatBonus(E::StatType stat);
float GetEquippedStatBonus(const StatSources& from, E::StatType stat);

/// The hero's exclusive equipment.
float GetCharacterEquipBonus(const HeroRow& hero, E::StatType stat);
float GetCharacterEquipBonus(const StatSources& from, const HeroRow& hero, E::StatType stat);
/// The hero's buff cards.
float GetCharacterCardBonus(const HeroRow& hero, E::StatType stat);
float GetCharacterCardBonus(const StatSources& from, const HeroRow& hero, E::StatType stat);

/// The relics of the hero's attribute and of "all".
float GetRelicStatBonus(const HeroRow& hero, E::StatType stat);
float GetRelicStatBonus(const StatSources& from, const HeroRow& hero, E::StatType stat);
/// The relics of a status such as "enemy_appearance_speed": all of them, or those of exactly one attribute.
float GetRelicStatBonus(std::string_view relicStatus);
float GetRelicStatBonus(std::string_view relicStatus, std::string_view attribute);
/// The value of one relic.
float GetRelicStatBonus(const Row<PlayerRelicData>& owned);
float GetRelicStatBonus(const Row<RelicData>& relic, const Row<PlayerRelicData>& owned);
/// The same for a model object that holds both rows.
template <class RelicModel>
    requires requires(const RelicModel& info) { info.playerRelicData; }
float GetRelicStatBonus(const RelicModel& info) {
    return GetRelicStatBonus(info.relicData, info.playerRelicData);
}

/// The outcomes in the lab's filled slots, in slot order.
std::vector<Row<AmpleLabProbData>> GetAmpleLabRolls();
std::vector<Row<AmpleLabProbData>> GetAmpleLabRolls(const StatSources& from);
/// The lab's slots; they raise only hp and critical damage.
float GetAmpleLabBonus(const HeroRow& hero, E::StatType stat);
float GetAmpleLabBonus(const StatSources& from, const HeroRow& hero, E::StatType stat);

}  // namespace CommonUtil
}  // namespace asteron
