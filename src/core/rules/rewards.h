#pragma once

#include <vector>

#include "core/schema/records/items.h"

namespace asteron {

class Json;

/// How the server's grants reach the player's rows. Nothing here redraws the wallet: the caller does that afterwards.
namespace CommonUtil {

/// Applies the rewards in order. A 32-bit amount stops at its maximum.
void GetDrops(const std::vector<S::DropStruct>& drops);

/// Adds experience and raises the account level to match; it never lowers it.
void GetExp(int exp);

/// Copies what a purchase can change from the player object of its answer; absent keys change nothing.
void ReadPlayerInfo(const Json& playerInfo);

}  // namespace CommonUtil
}  // namespace asteron
