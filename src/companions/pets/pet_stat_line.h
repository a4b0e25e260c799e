#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "core/store/row.h"

namespace asteron {

struct PetData;
struct PetPieceData;
struct PlayerPetData;

/// The rules of one of a pet's six growth tracks, over the rows as they were when it was made. A pet that is not owned
/// is at level 0.
class PetStatLine {
public:
    /// The largest affordable step and its price.
    struct LevelUpMaterial {
        int levels = 0;
        int pieces = 0;
        BigInteger gold;
    };

    PetStatLine(std::string_view petId, int statIndex);

    int Level() const;
    int PieceCount() const;

    bool IsMaxLevel() const;
    bool IsEnoughLevelUpMaterial() const;
    bool IsEnableLevelUp() const { return IsEnoughLevelUpMaterial() && !IsMaxLevel(); }
    /// Once for each track, at its cap.
    bool IsEnableStarUpgrade() const;
    /// The pieces of a finished track make those of the next grade, so the last track never composes.
    bool IsEnableCombine() const;
    int GetEnableCombineCount() const;
    LevelUpMaterial GetEnableLevelUpMaterial() const;

    int GetLevelUpNeedPieceCount() const;
    int GetCombineNeedPieceCount() const;
    const BigInteger& GetLevelUpNeedGoldValue() const;

    /// In percent.
    float GetCurrentLevelStatValue() const { return StatValueAt(Level()); }
    float GetNextLevelStatValue() const { return StatValueAt(Level() + 1); }
    std::string StatName() const;

    int statIndex;
    Row<PetData> petData;
    /// None while the pet is not owned.
    Row<PlayerPetData> playerPetData;
    Row<PetPieceData> petPieceData;

private:
    float StatValueAt(int level) const;
};

}  // namespace asteron
