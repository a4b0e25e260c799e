// Paying and granting, for every kind of item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/schema/records/items.h"
#include "server/feature.h"

namespace asteron::server {

/// How many the account has of a currency, an event coin, a coupon or a stacked item. Of a hero's own equipment, only
/// the spare copies count. Other kinds cannot be spent, and refuse.
BigInteger Held(Context& context, E::ItemType kind, const std::string& value);

/// Takes a price, or refuses with `code`. The kind `free` costs nothing.
void Pay(Context& context, E::ItemType kind, const std::string& value, const BigInteger& amount,
         std::string_view code = "ERROR_NOT_ENOUGH_RESOURCE");
void Pay(Context& context, const std::string& currency, const BigInteger& amount);

/// For a table row with `cost_type`, `cost_value` and `cost_amount`.
template <class Product>
void PayCost(Context& context, const Product& product, int times = 1) {
    Pay(context, product.cost_type, product.cost_value, product.cost_amount * times);
}

/// Gives an item, with the goals that it counts toward, and returns the drops that make the client's rows the same.
/// A random box is opened at once. A kind that is unknown here needs a `Feature::Grants`, and throws without one.
Drops Grant(Context& context, E::ItemType kind, const std::string& value, const BigInteger& amount = 1);
Drops Grant(Context& context, const std::string& currency, const BigInteger& amount);
Drops Grant(Context& context, const std::vector<S::ItemStruct>& items);
Drops Grant(Context& context, const Drops& rewards);

/// For a table row with `reward_type`, `reward_value` and `reward_amount`.
template <class Reward>
Drops GrantReward(Context& context, const Reward& reward, int times = 1) {
    return Grant(context, reward.reward_type, reward.reward_value, reward.reward_amount * times);
}

/// Gathers the drops of several grants for one answer.
Drops& operator+=(Drops& drops, const Drops& more);

}  // namespace asteron::server
