// What the player does to common equipment without asking the server. The rows change at once, and the next play sync
// reports it.
#pragma once

#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"

namespace asteron::Equip {

/// Spends equipment coins, and redraws the wallets.
void SpendGold(const BigInteger& cost);

/// Pays for a batch that the caller has found affordable, and raises the piece by it.
void BuyLevels(EquipInfo& item, const LevelBatch& batch);

/// Turns every five copies of `item` into one of `next`; the rest stay.
void Compose(EquipInfo& item, EquipInfo& next);

/// Each part's strongest owned piece, unless it is worn already. Of equals, the lower grade wins.
EquipInfoList FindBetterPieces();

}  // namespace asteron::Equip
