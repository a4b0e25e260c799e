#pragma once

#include <vector>

#include "base/json.h"
#include "core/rules/delegation.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterData;
struct DelegateData;
struct EnemyData;
struct PlayerCharacterData;

/// The delegation rules read from the player's own rows and the settings.
namespace Delegate {

/// The owned row of a hero of the table; none when the player has no such hero.
Row<PlayerCharacterData> OwnedRowOf(const CharacterData& hero);

/// The hero's strength against the boss; 0 for a hero that the player does not own.
int HeroStrength(const CharacterData& hero, const EnemyData& boss);
/// The sum over the team, in slot order.
int TeamStrength(const std::vector<Row<CharacterData>>& team, const EnemyData& boss);

Delegation::TimeSettings ReadTimeSettings();

/// Seconds that the team would be away on the area at its wave.
int DelegateSeconds(const DelegateData& area, int wave, const std::vector<Row<CharacterData>>& team);

/// The preview of what the area pays at a wave, with the relics' stone bonus.
Delegation::Rewards RewardPreview(const DelegateData& area, int wave);

/// Completions at once that are left today, from an answer that carries "player_account_info". An answer without it
/// leaves none.
int RemainDirectDelegateCount(const Json& payload);

}  // namespace Delegate
}  // namespace asteron
