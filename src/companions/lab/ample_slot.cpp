/*
 * Ties one slot's number to its static row, the player's row, its current effect and a lock kept
 * in the device's preferences. The constructor joins these, and a change later needs both
 * SetProbID for the row and SetProbData for the shown effect, as neither calls the other.
 */
#include "companions/lab/ample_slot.h"

#include "base/format.h"
#include "base/prefs.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/store/rows.h"

namespace asteron {

AmpleSlot::Lock::Lock(int slotIdx, const PlayerAmpleInfoData& handler)
    : key(Format("{0}_AmpleSlot_{1}", handler.pid, slotIdx)) {
    isValid = Prefs::GetInt(key, handler.GetSlotProbID(slotIdx).empty() ? 0 : 1) == 1;
    // Writing the starting value back fixes it, so an effect gained later does not lock the slot
    // by itself.
    Prefs::SetInt(key, isValid ? 1 : 0);
}

void AmpleSlot::Lock::Set(bool value) {
    if (value != isValid) {
        Prefs::SetInt(key, value ? 1 : 0);
        isValid = value;
    }
}

AmpleSlot::AmpleSlot(int slotIdx, const Row<PlayerAmpleInfoData>& handler)
    : slotIdx(slotIdx),
      ampleHandler(handler),
      ampleInfoData(GetRow<AmpleLabInfoData>(std::to_string(slotIdx))),
      clientLock(slotIdx, *handler) {
    SetProbData(handler->GetSlotProbID(slotIdx));
}

bool AmpleSlot::IsContentsLock() const {
    // Stage ids are text, so they are compared as numbers; reaching exactly the unlock stage opens
    // the slot.
    return ParseInt(PlayerInfo()->playable_stage) < ParseInt(ampleInfoData->unlock_stage);
}

std::string AmpleSlot::Grade() const {
    return ampleProbData ? ampleProbData->grade : std::string();
}

void AmpleSlot::SetProbData(const std::string& probId) {
    if (!probId.empty()) {
        ampleProbData = FindRow<AmpleLabProbData>(probId);
    }
}

void AmpleSlot::SetProbID(const std::string& probId) {
    ampleHandler->SetSlotProbID(slotIdx, probId);
}

}  // namespace asteron
