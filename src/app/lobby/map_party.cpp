/*
 * Looks up and changes heroes in the party preset in place, with slots counted from 1 and an empty
 * string marking a free one.
 */
#include "app/lobby/map_party.h"

#include "base/log.h"
#include "core/schema/rows/heroes.h"
#include "heroes/team/team_requests.h"

namespace asteron::MapParty {
namespace {

constexpr int kFirstCompanionSlot = 2;
constexpr int kFullParty = 3;

/// 0 when no slot from `firstSlot` on holds the hero.
int SlotOf(PlayerPresetData& party, const std::string& playerCharId, int firstSlot) {
    for (int slot = firstSlot; slot <= kSlots; ++slot) {
        if (party.Char(slot) == playerCharId) {
            return slot;
        }
    }
    return 0;
}

}  // namespace

PlayerPresetData& Preset() {
    return *FindTeamPreset(kPresetNum);
}

bool Holds(PlayerPresetData& party, const std::string& playerCharId) {
    return SlotOf(party, playerCharId, 1) != 0;
}

bool Toggle(PlayerPresetData& party, const std::string& playerCharId) {
    if (const int slot = SlotOf(party, playerCharId, kFirstCompanionSlot)) {
        party.Char(slot).clear();
        return true;
    }
    // Starts at 1 for the first slot, which the loop skips. With a hero in slot 3 alone the count
    // is 2, so slot 2 is a gap and is filled; with one in slot 2 instead, the new hero goes to
    // slot 3. With just these two taken the count is 3 and nothing is added.
    int count = 1;
    for (int slot = kFirstCompanionSlot; slot <= kSlots; ++slot) {
        count += party.Char(slot).empty() ? 0 : 1;
    }
    for (int slot = kFirstCompanionSlot; slot <= kFullParty && count != kFullParty; ++slot) {
        if (party.Char(slot).empty()) {
            if (slot <= count) {
                Log::Info("???");  // it fills a gap
            }
            party.Char(slot) = playerCharId;
            return true;
        }
    }
    return false;
}

}  // namespace asteron::MapParty
