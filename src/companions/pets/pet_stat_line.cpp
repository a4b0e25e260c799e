/*
 * Answers what one track of a pet has reached and what its next step costs. The constructor looks
 * up the fixed data of the pet and its piece, and the player's own row, which is null for a pet
 * not owned. Pieces and gold are read afresh in each question. The steps follow in order: levels
 * up to the maximum, one star upgrade, then combinations.
 */
#include "companions/pets/pet_stat_line.h"

#include <algorithm>

#include "core/rules/growth.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

constexpr int kLastStatIndex = static_cast<int>(E::PetPieceGradeType::U);

}  // namespace

PetStatLine::PetStatLine(std::string_view petId, int statIndex)
    : statIndex(statIndex),
      petData(GetRow<PetData>(petId)),
      playerPetData(FindRow<PlayerPetData>(petId)),
      petPieceData(GetRow<PetPieceData>(petData->level_up_need_piece_id[statIndex])) {}

int PetStatLine::Level() const {
    return playerPetData ? playerPetData->GetPieceLevel(statIndex) : 0;
}

int PetStatLine::PieceCount() const {
    const Row<PlayerPetPieceData> stack = FindRow<PlayerPetPieceData>(petPieceData->id);
    return stack ? stack->count : 0;
}

bool PetStatLine::IsMaxLevel() const {
    return Level() >= petData->stat_max_level;
}

bool PetStatLine::IsEnoughLevelUpMaterial() const {
    return PieceCount() >= GetLevelUpNeedPieceCount() && PlayerInfo()->gold >= GetLevelUpNeedGoldValue();
}

bool PetStatLine::IsEnableStarUpgrade() const {
    // The list holds the indexes of upgraded tracks as text, so the index is converted to match. A
    // track found there has had its one upgrade.
    return playerPetData && IsMaxLevel() &&
           std::ranges::count(playerPetData->upgrade_index_list, std::to_string(statIndex)) == 0;
}

bool PetStatLine::IsEnableCombine() const {
    // At the top level a pending star upgrade goes first and blocks the combination.
    return GetEnableCombineCount() > 0 && IsMaxLevel() && !IsEnableStarUpgrade();
}

int PetStatLine::GetEnableCombineCount() const {
    const int need = GetCombineNeedPieceCount();
    // The last track has nothing above it to combine into, and the check on need prevents a
    // division by zero. 25 pieces at 10 each give 2.
    return statIndex < kLastStatIndex && need > 0 ? PieceCount() / need : 0;
}

PetStatLine::LevelUpMaterial PetStatLine::GetEnableLevelUpMaterial() const {
    const int room = petData->stat_max_level - Level();
    const int pieces = PieceCount();
    const BigInteger gold = PlayerInfo()->gold;
    LevelUpMaterial step;
    // Every level of a track costs the same, so the loop adds levels until room, pieces or gold
    // run out. With room for 5, 25 pieces, 2,500 gold and a price of 10 pieces and 1,000 gold, it
    // stops at 2 levels, 20 pieces and 2,000 gold, as 5 pieces are left. The room also ends the
    // loop when a level is free.
    while (step.levels < room && pieces - step.pieces >= GetLevelUpNeedPieceCount() &&
           gold >= step.gold + GetLevelUpNeedGoldValue()) {
        ++step.levels;
        step.pieces += GetLevelUpNeedPieceCount();
        step.gold += GetLevelUpNeedGoldValue();
    }
    return step;
}

int PetStatLine::GetLevelUpNeedPieceCount() const {
    return petData->level_up_need_piece_count[statIndex];
}

int PetStatLine::GetCombineNeedPieceCount() const {
    return petData->compose_need_piece_count[statIndex];
}

const BigInteger& PetStatLine::GetLevelUpNeedGoldValue() const {
    // The reference points into the pet's row and must not be kept longer than that row.
    return petData->level_up_need_gold[statIndex];
}

std::string PetStatLine::StatName() const {
    return petData->OwnEffectName();
}

float PetStatLine::StatValueAt(int level) const {
    return CommonUtil::GetGrowthValuePer(petData->stat_base[statIndex], petData->stat_growth[statIndex], level);
}

}  // namespace asteron
