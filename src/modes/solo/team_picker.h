#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/store/row.h"
#include "engine/component.h"

// What the lobbies of the gold land and the deal rank do alike with their team slots and their list of heroes.

namespace asteron {

class RectCharacterView;
class RecyclingList;
class TeamSettingCharacterView;
struct CharacterData;
struct PlayerCharacterData;
struct PlayerPresetData;

/// One owned hero of a lobby's list.
struct TeamCandidate {
    Row<PlayerCharacterData> playerCharacterData;
    Row<CharacterData> characterData;
    BigInteger power;
};

using TeamSlots = std::vector<Ref<TeamSettingCharacterView>>;

/// The owned heroes' ids by slot; empty for an empty slot.
std::vector<std::string> PartyOf(const TeamSlots& slots);

/// A lobby's team slots and the list of owned heroes that fills them. Tapping a listed hero puts it in the first free
/// slot, or takes it out of its slot again; a slot's own remove button empties it too. A slot before `fixedSlots` keeps
/// its hero. The lobby owns the picker, which must not move once it is set up: the slots and cells call back into it.
class TeamPicker {
public:
    struct Rules {
        /// The slots that a tap cannot empty: the first ones, which the lobby fills itself.
        int fixedSlots = 0;
        /// Slots moved in front of the others, in this order; the later ones stand in front.
        std::vector<int> frontOrder;
        /// Redraws what depends on the team, after a change.
        Action onChange;
        /// Adds to a listed hero's cell what the lobby shows besides its arrow.
        std::function<void(RectCharacterView& cell, const TeamCandidate& hero, bool isInTeam)> drawCell;
    };

    TeamPicker() = default;
    TeamPicker(const TeamPicker&) = delete;
    TeamPicker& operator=(const TeamPicker&) = delete;

    /// Lists every owned hero in `list`: the main one first, then by power without team buffs; equals keep the store's
    /// order.
    void Init(TeamSlots teamSlots, Ref<RecyclingList> list, Rules teamRules);
    /// Puts the preset's heroes in the slots, place by place; without a preset the slots start empty. A fixed slot
    /// takes `leader` instead, without a remove button.
    void Fill(const Row<PlayerPresetData>& preset, const Row<PlayerCharacterData>& leader = nullptr);
    /// The arrow over the slot where the next hero goes, the slots' order, and every built cell.
    void Redraw() const;

    /// The lobby's list, in the order shown.
    std::vector<TeamCandidate> dataSetList;

private:
    void ShowCell(RectCharacterView& cell, int index);
    void DrawCell(RectCharacterView& cell, const TeamCandidate& hero) const;
    void OnHeroClick(const Row<PlayerCharacterData>& hero);
    void ClearSlot(TeamSettingCharacterView& slot);

    TeamSlots slots;
    Ref<RecyclingList> heroList;
    Rules rules;
};

}  // namespace asteron
