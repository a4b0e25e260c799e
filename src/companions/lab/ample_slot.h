#pragma once

#include <string>

#include "core/store/row.h"

namespace asteron {

struct AmpleLabInfoData;
struct AmpleLabProbData;
struct PlayerAmpleInfoData;

/// One slot of the lab, which holds at most one effect.
class AmpleSlot {
public:
    /// The player's lock, which keeps the effect through rolls. It is a stored setting of this device; where none is
    /// stored yet, a slot that holds an effect starts locked.
    class Lock {
    public:
        Lock(int slotIdx, const PlayerAmpleInfoData& handler);
        void Set(bool value);

        bool isValid = false;

    private:
        std::string key;
    };

    AmpleSlot(int slotIdx, const Row<PlayerAmpleInfoData>& handler);

    /// The account has not reached the slot's stage.
    bool IsContentsLock() const;
    bool IsChangeable() const { return !clientLock.isValid && !IsContentsLock(); }
    /// Empty without an effect.
    std::string Grade() const;

    /// An empty id leaves the effect, and an unknown one removes it.
    void SetProbData(const std::string& probId);
    /// Writes the id into the player's row.
    void SetProbID(const std::string& probId);

    int slotIdx;
    Row<PlayerAmpleInfoData> ampleHandler;
    Row<AmpleLabInfoData> ampleInfoData;
    /// None while the slot is empty.
    Row<AmpleLabProbData> ampleProbData;
    Lock clientLock;
};

}  // namespace asteron
