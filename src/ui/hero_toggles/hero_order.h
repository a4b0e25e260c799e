#pragma once

#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterData;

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

}  // namespace Utility
}  // namespace Upgrade
}  // namespace asteron
