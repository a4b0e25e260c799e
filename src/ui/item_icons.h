#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"
#include "core/schema/enums.h"
#include "engine/sprite.h"

// How any screen names and pictures an item.
namespace asteron {

/// The shown name of an item; empty when no row describes it.
std::string ItemName(E::ItemType type, std::string_view value);

/// The icon of the item's row, looked up in that atlas.
Sprite ItemIcon(E::ItemType type, std::string_view value, E::AtlasType atlas);

/// The icon with which the shop and the exchanges offer an item; none when no row describes it.
Sprite OfferIcon(E::ItemType type, std::string_view value);

/// How the exchanges write an amount: gold and equipment coins in their short form, the rest in groups of three digits.
std::string OfferAmountText(E::ItemType type, std::string_view value, const BigInteger& amount);

/// The icon of "gold", "dia" and the like.
Sprite CurrencyIcon(std::string_view key);

/// The picture of the hero whom a chip belongs to.
Sprite ChipHeroIcon(std::string_view chipId);

/// Gold in its short form, any other currency in groups of three digits.
std::string CurrencyText(std::string_view key, const BigInteger& amount);

}  // namespace asteron
