/*
 * Looks up the table rows behind equipment pieces and exclusive grades, and derives from them what
 * the screens show: rank and colour of a grade, stat, level-up price, icons and ability texts. The
 * functions keep no state of their own and read the account afresh at each call. Batch prices
 * build on single ones: LevelUp100 and NextBatch share AddUpBatch, which chains GetNeedCoinToLvUp
 * level by level.
 */
#include "items/model/equip_utility.h"

#include <algorithm>
#include <array>

#include "base/strings.h"
#include "core/rules/growth.h"
#include "core/rules/hero_family.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/stats.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"

namespace asteron::Equip::Utility {
namespace {

// The index is the rank, and GetGradeColor divides it by kGradesPerLetter, so the grades must stay
// in rising order with three steps per letter, and kLetterColors needs one entry for each letter.
constexpr std::array<std::string_view, 18> kGrades = {"C", "CC", "CCC", "B", "BB", "BBB", "A", "AA", "AAA",
                                                      "S", "SS", "SSS", "R", "RR", "RRR", "U", "UU", "UUU"};
constexpr int kGradesPerLetter = 3;
constexpr std::array kLetterColors = {ContentsColor::EUQIP_GRAY,   ContentsColor::EQUIP_GREEN,
                                      ContentsColor::EQUIP_BLUE,   ContentsColor::EQUIP_RED,
                                      ContentsColor::EQUIP_PURPLE, ContentsColor::EQUIP_ORANGE};

/// In the order of `PartsType`.
constexpr std::array kWornFields = {&PlayerInfoData::glove, &PlayerInfoData::eyewear, &PlayerInfoData::in_ear,
                                    &PlayerInfoData::body_armor};

constexpr int kLevelsPerBatch = 100;

}  // namespace

Row<PlayerEquipData> FindPlayerData(std::string_view equipTID) {
    return FindRowIf<PlayerEquipData>([&](const auto& row) { return row.equip_id == equipTID && !IsTemporary(row); });
}

Row<EquipData> FindData(std::string_view equipTID) {
    return FindRow<EquipData>(equipTID);
}

bool IsTemporary(const PlayerEquipData& row) {
    return Contains(row.id, "temp");
}

Row<PlayerCharEquipData> FindPlayerData(std::string_view tID, int grade) {
    return FindRowIf<PlayerCharEquipData>(
        [&](const auto& row) { return row.grade == grade && EqualsIgnoreCase(row.data_id, tID); });
}

Row<CharacterEquipData> FindData(std::string_view tID, int grade) {
    return FindRowIf<CharacterEquipData>(
        [&](const auto& row) { return row.grade == grade && EqualsIgnoreCase(row.key, tID); });
}

// The enum value is the index into kWornFields, so both must keep one order. The reference leads
// into the account row itself: assigning to it changes what is worn.
std::string& WornId(std::string_view part) {
    return (*PlayerInfo()).*kWornFields.at(static_cast<size_t>(ParseEnum<PartsType>(part)));
}

int GetPriority(const EquipInfo& info) {
    const auto found = std::ranges::find(kGrades, info.Grade());
    return found == kGrades.end() ? 0 : static_cast<int>(found - kGrades.begin());
}

// "SS" has index 10, and 10 / 3 gives 3, the colour of the letter S.
Color GetGradeColor(const EquipInfo& info) {
    return kLetterColors[GetPriority(info) / kGradesPerLetter];
}

int GetIndexEquipInfo(const std::vector<Row<EquipInfo>>& list, const EquipInfo& info) {
    return static_cast<int>(std::ranges::find(list, info.EquipTID(), &EquipInfo::EquipTID) - list.begin());
}

float GetTotalStat(const EquipInfo& info) {
    return CommonUtil::GetGrowthValuePer(info.equipData->status_val, info.equipData->status_growth, info.Level());
}

// The running sum goes in and comes out, so calls can be chained to price several levels. For no
// piece, the sum passed in is dropped as well.
BigInteger GetNeedCoinToLvUp(const Row<EquipInfo>& info, int level, const BigInteger& needCoin) {
    if (!info) {
        return 0;
    }
    return needCoin + CommonUtil::GetBigGrowthValuePer(info->LvUpEquipCoin(), info->LvUpEquipCoinGrowth(), level, 1);
}

namespace {

/// Adds up the levels of the next batch, stopping at the first one that `wallet` does not cover, when there is one.
LevelBatch AddUpBatch(const Row<EquipInfo>& info, const BigInteger* wallet) {
    // The piece must be set here. At level 180 of 250 this gives 70; at the maximum it gives 0, so
    // the loop does not run and the batch is empty and free.
    const int wanted = std::min(info->MaxLevel() - info->Level(), kLevelsPerBatch);
    LevelBatch batch;
    for (; batch.levels < wanted; ++batch.levels) {
        batch.needCoin = GetNeedCoinToLvUp(info, info->Level() + batch.levels, batch.needCoin);
        // With 250 coins and prices of 100, 120 and 140 the sum runs 100, 220, 360 and stops here:
        // levels stays at 2, as the increment is skipped, but needCoin is 360.
        if (wallet && *wallet < batch.needCoin) {
            break;
        }
    }
    return batch;
}

}  // namespace

LevelBatch LevelUp100(const Row<EquipInfo>& info) {
    return AddUpBatch(info, &PlayerInfo()->equip_coin);
}

LevelBatch NextBatch(const Row<EquipInfo>& info) {
    return AddUpBatch(info, nullptr);
}

Sprite GetCharHeadImg(std::string_view charType) {
    if (charType.empty()) {
        Log::Error("character type is null ({0})", charType);
        return {};
    }
    const auto hero =
        FindRowIf<CharacterData>([&](const auto& row) { return IsOfFamily(row.anim_controller_name, charType); });
    return hero ? CommonUtil::GetCircleIcon(hero) : Sprite();
}

Sprite GetCharEquipIcon(const CharacterEquipData& equip) {
    return Sprite::Find("Images/SpecialEquip/" + equip.icon_name);
}

// The JSON text of the grade holds its abilities; each text_id leads to a pattern that takes the
// formatted value.
std::vector<std::string> GetAbilityLines(const CharacterEquipData& equip, std::string_view numberFormat) {
    const auto group = FromJsonText<S::CharacterEquipAbilityGroupStruct>(equip.stat_json);
    std::vector<std::string> lines;
    for (const S::CharacterEquipAbilityStruct& ability : group.character_equip_ability_group) {
        lines.push_back(Format(ToText(ability.text_id), ToString(ability.ability_value, numberFormat)));
    }
    return lines;
}

// The controller name must match CharType() letter for letter, unlike the exclusive equipment keys
// above.
Row<CharacterEquipLevelData> FindMedal(const CharEquipInfo& info, int level) {
    return FindRowIf<CharacterEquipLevelData>(
        [&](const auto& row) { return row.level == level && row.controller_name == info.CharType(); });
}

}  // namespace asteron::Equip::Utility
