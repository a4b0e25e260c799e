#pragma once

#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/enum_names.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterData;
struct PlayerCharacterData;

namespace Upgrade {

/// The hero families.
BOOST_DEFINE_ENUM_CLASS(CharacterType, RiZuru, DuderUzadu, JaneSonata, VoRaziVod, DoVo, MattDion, Maxim, Kirilo, Nanki,
                        B, Withrow, Danyang, Ivan, END)

/// The family of a controller name such as "RiZuru_1"; throws when it names none.
CharacterType CharacterTypeOf(std::string_view controllerName);

/// The standard order of hero table rows. In each comparison a negative result puts `left` first.
namespace Utility {

bool IsRizuru(const Row<CharacterData>& charData);
/// Whether a hero of the same family stands in the selected team preset.
bool IsCharTeamSettingOrder(const Row<CharacterData>& data);
/// Whether the player owns this hero at any grade.
bool IsUnLock(const Row<CharacterData>& charData);

int CompareByRizuru(const Row<CharacterData>& left, const Row<CharacterData>& right);
int CompareByTeamSettingOrder(const Row<CharacterData>& left, const Row<CharacterData>& right);
int CompareByUnLock(const Row<CharacterData>& left, const Row<CharacterData>& right);
/// By rising id.
int CompareByCharacterTID(const Row<CharacterData>& left, const Row<CharacterData>& right);

/// The grade-1 row of every hero, sorted by those four in turn.
std::vector<Row<CharacterData>> SortedBaseHeroes();

/// The same rules for owned heroes. Here a team member is one of exactly that table row, and the larger id goes first.
bool IsRizuru(const Row<PlayerCharacterData>& charData);
bool IsCharTeamSettingOrder(const Row<PlayerCharacterData>& data);
int CompareByRizuru(const Row<PlayerCharacterData>& left, const Row<PlayerCharacterData>& right);
int CompareByTeamSettingOrder(const Row<PlayerCharacterData>& left, const Row<PlayerCharacterData>& right);
int CompareByCharacterTID(const Row<PlayerCharacterData>& left, const Row<PlayerCharacterData>& right);

/// The table id as a number; 0 for no row or no id.
BigInteger GetCharTID(const Row<CharacterData>& data);
BigInteger GetCharTID(const Row<PlayerCharacterData>& playerCharData);

constexpr int kNotInTeam = 99;

/// The place, from 0, among the members of the first stored preset; else `kNotInTeam`.
int GetCharTeamSettingOrder(const Row<CharacterData>& data);

/// Combat power: of the owned hero of that row with the battle team's bonuses, or else `GetBasePower`.
BigInteger GetFinalStat(const Row<CharacterData>& data);

/// The combat power of a row's level-1 values, without any bonus.
BigInteger GetBasePower(const Row<CharacterData>& data);

/// The preset number of the team in the fight; outside a fight, of the selected team.
int BattlePresetNum();

}  // namespace Utility
}  // namespace Upgrade
}  // namespace asteron
