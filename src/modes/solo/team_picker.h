#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/store/row.h"
#include "engine/component.h"

// What the lobbies of the gold land and the deal rank do alike with their team slots and their list of heroes.

namespace asteron {

class RectCharacterView;
class TeamSettingCharacterView;
struct CharacterData;
struct PlayerCharacterData;

/// One owned hero of a lobby's list.
struct TeamCandidate {
    Row<PlayerCharacterData> playerCharacterData;
    Row<CharacterData> characterData;
    BigInteger power;
};

using TeamSlots = std::vector<Ref<TeamSettingCharacterView>>;

/// Every owned hero: the main one first, then by power without team buffs; equals keep the store's order.
std::vector<TeamCandidate> TeamCandidates();

/// A list cell with the hero, its level and power. `onRefresh` redraws what depends on the team, and runs at once.
void ShowCandidate(RectCharacterView& cell, const TeamCandidate& hero, Action onClick, Action onRefresh);

/// The slot that holds the hero, or none.
Ref<TeamSettingCharacterView> SlotOf(const TeamSlots& slots, const Row<PlayerCharacterData>& hero);
/// The first slot that is open and empty, or none.
Ref<TeamSettingCharacterView> FirstFreeSlot(const TeamSlots& slots);
/// The owned heroes' ids by slot; empty for an empty slot.
std::vector<std::string> PartyOf(const TeamSlots& slots);

}  // namespace asteron
