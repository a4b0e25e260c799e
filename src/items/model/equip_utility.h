#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "core/rules/display_texts.h"
#include "items/model/equip_info.h"

namespace asteron::Equip {

/// The sub-tabs of the equipment tab.
BOOST_DEFINE_ENUM_CLASS(EType, Common, Character, END)

constexpr PartsType kParts[] = {PartsType::glove, PartsType::eyewear, PartsType::in_ear, PartsType::body_armor};

/// A run of levels and its price in equipment coins.
struct LevelBatch {
    int levels = 0;
    BigInteger needCoin;
};

namespace Utility {

/// The server's row of a piece; a temporary row does not count.
Row<PlayerEquipData> FindPlayerData(std::string_view equipTID);
Row<EquipData> FindData(std::string_view equipTID);
bool IsTemporary(const PlayerEquipData& row);

/// The rows of one grade of exclusive equipment; the key's letter case is ignored.
Row<PlayerCharEquipData> FindPlayerData(std::string_view tID, int grade);
Row<CharacterEquipData> FindData(std::string_view tID, int grade);

/// The account's field for a part: the row id of the worn piece, or empty. Throws for a name that is no part.
std::string& WornId(std::string_view part);

/// From 0 for "C" to 17 for "UUU"; an unknown grade ranks and looks like "C".
int GetPriority(const EquipInfo& info);
Color GetGradeColor(const EquipInfo& info);

/// The list's size when the piece is not in it.
int GetIndexEquipInfo(const std::vector<Row<EquipInfo>>& list, const EquipInfo& info);

/// What the piece adds while worn, at its level.
float GetTotalStat(const EquipInfo& info);

/// `needCoin` plus the price of the level after `level`; 0 for no piece.
BigInteger GetNeedCoinToLvUp(const Row<EquipInfo>& info, int level, const BigInteger& needCoin = 0);

/// Up to a hundred levels. When the coins run out first, the price includes the first level that they do not cover, so
/// it exceeds the wallet exactly when the whole batch is out of reach.
LevelBatch LevelUp100(const Row<EquipInfo>& info);
/// The whole of the next batch, up to a hundred levels, whatever the wallet holds: what a tap on the batch button buys.
LevelBatch NextBatch(const Row<EquipInfo>& info);

/// The round head icon of a hero prefix such as "RiZuru_", or none.
Sprite GetCharHeadImg(std::string_view charType);
Sprite GetCharEquipIcon(const CharacterEquipData& equip);

/// One line for each ability of a grade, with its value in this number format.
std::vector<std::string> GetAbilityLines(const CharacterEquipData& equip, std::string_view numberFormat);
/// None for a medal level that the hero's equipment does not have.
Row<CharacterEquipLevelData> FindMedal(const CharEquipInfo& info, int level);

}  // namespace Utility

/// Tagged log lines, from a "{0}" format.
namespace Log {

constexpr std::string_view logChunk = "<color=gray>[Equip]</color> ";

template <class... Args>
void Output(std::string_view format, const Args&... args) {
    asteron::Log::Info("{} {}", logChunk, Format(format, args...));
}

template <class... Args>
void Error(std::string_view format, const Args&... args) {
    asteron::Log::Error("{} {}", logChunk, Format(format, args...));
}

}  // namespace Log
}  // namespace asteron::Equip
