// Working out a source of final damage reads many rows, so each is kept in a small table that a hit only looks up.
#include <array>

#include "base/log.h"
#include "base/runs.h"
#include "base/strings.h"
#include "battle/damage/damage_calculator.h"
#include "battle/mode_controller.h"
#include "battle/team/character_manager.h"
#include "core/rules/costume_bonuses.h"
#include "core/rules/final_damage.h"
#include "core/rules/item_bonuses.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/team_bonuses.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/stats.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/equipment.h"
#include "core/store/net_data_util.h"

namespace asteron::DamageCalculator {
namespace {

using Source = E::FinalDamageBuffType;

// Key of the entries that apply whatever the hero's family or attribute. Builders and
// GetFinalDamageBuffPer have to agree on it.
const std::string kAll = "All";

// Each source has its slot, indexed by its enumerator. The size is taken from PetParticipate, so a
// source with a higher value would make at() throw until the size follows it.
FinalDamageTable& TableOf(Source source) {
    static std::array<FinalDamageTable, static_cast<size_t>(Source::PetParticipate) + 1> tables;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(tables);
    return tables.at(static_cast<size_t>(source));
}

int ResolvePreset(int presetNum) {
    // Any other number, -1 included, passes through unchanged. Without a character manager the
    // preset saved in the account stands in for the one in play.
    if (presetNum != 0) {
        return presetNum;
    }
    return CharacterManager::instance ? CharacterManager::instance->presetNum : PlayerInfo()->preset_num;
}

std::string AmpleLabKey(const std::string& statType) {
    // The match is a substring test and the first hit wins, so the order of the keys counts. A
    // type containing "fire" is filed under "Fire", the spelling that must equal the attribute's
    // enumerator name when the hero's bonus is looked up.
    for (const char* key : {"All", "Water", "Fire", "Nature"}) {
        if (Contains(statType, ToLower(key))) {
            return key;
        }
    }
    return FamilyOf(statType);
}

FinalDamageTable AmpleLabTable() {
    FinalDamageTable table;
    for (const Row<AmpleLabProbData>& roll : CommonUtil::GetAmpleLabRolls()) {
        if (Contains(roll->ample_stat_type, "final_damage")) {
            table[AmpleLabKey(roll->ample_stat_type)] += roll->ample_stat_value;
        }
    }
    return table;
}

void AddEquipAbilities(FinalDamageTable& table, const CharacterEquipData& equip) {
    const auto abilities = FromJsonText<S::CharacterEquipAbilityGroupStruct>(equip.stat_json);
    for (const S::CharacterEquipAbilityStruct& ability : abilities.character_equip_ability_group) {
        // The enumerator's name decides both whether the ability counts and which family it goes
        // to. Values for one family add up over all pieces, because the caller passes the same
        // table each time.
        if (const std::string type = EnumName(ability.ability_type); Contains(type, "_final_damage")) {
            table[FamilyOf(type)] += ability.ability_value;
        }
    }
}

void AddEquipLevel(FinalDamageTable& table, const CharacterEquipData& equip, int level) {
    const auto levelRow = FindRowIf<CharacterEquipLevelData>(
        [&](const auto& row) { return row.level == level && row.controller_name == equip.controller_name; });
    // A missing level row is logged and costs only the level bonus; the abilities added before
    // stay in the table.
    if (!levelRow) {
        Log::Error("CharEquipLevelData Null : controller-{0}, level-{1}", equip.controller_name, level);
    } else if (levelRow->stat_type_1 == "all_final_damage") {
        table[kAll] += levelRow->stat_value_1;
    }
}

FinalDamageTable CharacterEquipTable() {
    FinalDamageTable table;
    // Goes through all owned pieces, with no test here of whether a hero wears them. Grade and key
    // together pick a piece's definition; one without a definition is logged and skipped so that
    // the rest still count.
    for (const Row<PlayerCharEquipData>& owned : AllRows<PlayerCharEquipData>()) {
        const auto equip = FindRowIf<CharacterEquipData>(
            [&](const auto& row) { return row.grade == owned->grade && row.key == owned->data_id; });
        if (!equip) {
            Log::Error("CharacterEquipData Null : id-{0}, grade-{1}", owned->data_id, owned->grade);
            continue;
        }
        AddEquipAbilities(table, *equip);
        // A piece at level 0 has no level bonus, so no row is looked for and no error logged.
        if (owned->level >= 1) {
            AddEquipLevel(table, *equip, owned->level);
        }
    }
    return table;
}

/// Every hero of the preset gains for each of them that has the advantage over the enemy.
FinalDamageTable DealRankTable(int presetNum) {
    const std::vector<CommonUtil::HeroRow> heroes = CommonUtil::GetPresetHeroes(presetNum);
    // Leaves before the mode is touched. Past this point a current mode must exist, since its
    // enemy decides who has the advantage.
    if (heroes.empty()) {
        return {};
    }
    const Row<EnemyData> enemy = GetRow<EnemyData>(ModeController::Current()->CurEnemyId());
    const int winners =
        CommonUtil::GetPresetWinAttributeCountByEnemy(NetDataUtil::ToEnum<E::Attribute>(enemy->attribute), presetNum);
    const float perWinner = NetDataUtil::GetGlobalSettingFloat("deal_rank_win_attribute_final_damage_per");

    FinalDamageTable table;
    for (const CommonUtil::HeroRow& hero : heroes) {
        // With 3 winners at 10 each, every hero of the preset gets 30, including those without the
        // advantage themselves.
        table[CommonUtil::GetControllerName(hero)] = perWinner * static_cast<float>(winners);
    }
    return table;
}

FinalDamageTable PetParticipateTable() {
    using enum E::PetPresetType;
    FinalDamageTable table;
    // The names of these presets are the keys under which GetFinalDamageBuffPer looks up the
    // current one, so a mode missing from this list has no entry to find.
    for (const E::PetPresetType mode : {Stage, RushTower, DealRank, GoldLand}) {
        table[EnumName(mode)] = CommonUtil::GetPetParticipateValue("Final_Attack_Up", mode);
    }
    return table;
}

FinalDamageTable BuildTable(Source source, int presetNum) {
    switch (source) {
        case Source::TeamBuff:
            return CommonUtil::GetTeamBuffFinalDamagePerDic(ResolvePreset(presetNum));
        case Source::Passive:
            return CommonUtil::GetPassiveFinalDamagePerDic();
        case Source::AmpleLab:
            return AmpleLabTable();
        case Source::Costume:
            // A source with a single number is stored as a table with one entry, so that it can be
            // refreshed and read like the others.
            return {{kAll, CommonUtil::GetCostumeFinalDamagePer()}};
        case Source::CharacterEquip:
            return CharacterEquipTable();
        case Source::DealRankBuff:
            return DealRankTable(ResolvePreset(presetNum));
        case Source::CostumeBadge:
            return {{kAll, CommonUtil::GetAllCostumeBadgeFinalDamagePer()}};
        case Source::PetHold:
            return {{kAll, CommonUtil::GetPetHoldBonus(E::StatType::final_damage)}};
        case Source::PetParticipate:
            return PetParticipateTable();
    }
    return {};
}

}  // namespace

void RefreshFinalDamageBuff(E::FinalDamageBuffType type, int teamBuffPresetNum) {
    if (type == Source::AmpleLab && !FindRow<PlayerAmpleInfoData>(PlayerInfo()->pid)) {
        return;  // a player without a lab keeps what the last refresh found
    }
    if (type == Source::CharacterEquip && !ClientStore().IsLoaded<PlayerCharEquipData>()) {
        return;  // so does one whose hero equipment has not come in; an account that owns none has an empty table
    }
    // The new table is built in full and then replaces the old one, so repeated refreshes do not
    // pile up. A reference from GetFinalDamageTable stays bound to the slot and shows the new
    // contents.
    TableOf(type) = BuildTable(type, teamBuffPresetNum);
}

const FinalDamageTable& GetFinalDamageTable(E::FinalDamageBuffType type) {
    return TableOf(type);
}

float GetFinalDamageBuffPer(const Row<PlayerCharacterData>& playerCharacterData) {
    if (!playerCharacterData) {
        return 0;
    }
    const auto ofFamily = [&](Source source) {
        return CommonUtil::GetFamilyFinalDamage(TableOf(source), playerCharacterData);
    };

    // Percentages of all sources add up and do not compound: 10 and 20 give 30. The damage formula
    // adds the 100 itself.
    float sum = 0;
    // The tables keep their contents when the mode changes, so this test is what keeps a team buff
    // out of other modes and a deal rank bonus out of the stages.
    if (ModeController::Is(BattleMode::Stage)) {
        sum += ofFamily(Source::TeamBuff);
    } else if (ModeController::Is(BattleMode::DealRank)) {
        sum += ofFamily(Source::DealRankBuff);
    }
    sum += TableOf(Source::PetParticipate).ValueOr(EnumName(ModeController::CurrentPetPreset()));
    sum += ofFamily(Source::Passive);
    // The lab files each roll under "All", an attribute or a family, hence three lookups. With 5,
    // 3 and 2 under the keys that fit a hero, he gets 10.
    sum += TableOf(Source::AmpleLab).ValueOr(kAll);
    sum += TableOf(Source::AmpleLab).ValueOr(EnumName(CommonUtil::GetAttribute(playerCharacterData)));
    sum += ofFamily(Source::AmpleLab);
    sum += TableOf(Source::Costume).ValueOr(kAll);
    sum += TableOf(Source::CostumeBadge).ValueOr(kAll);
    // Abilities of the equipment are filed by family, while its level bonus goes under "All"; both
    // are needed for the full amount.
    sum += ofFamily(Source::CharacterEquip);
    sum += TableOf(Source::CharacterEquip).ValueOr(kAll);
    sum += TableOf(Source::PetHold).ValueOr(kAll);
    return sum;
}

}  // namespace asteron::DamageCalculator
