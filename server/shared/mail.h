#pragma once

#include <string_view>

#include "core/schema/records/items.h"
#include "server/context.h"

namespace asteron::server {

inline constexpr TimeSpan kMailLifetime = TimeSpan::FromDays(14);

/// Adds a `PlayerMailData` row; the item is granted when the mail is collected. As stored, the row's `remain_seconds`
/// count from its `start_dateTime`.
void SendMail(Context& receiver, std::string_view titleTextId, const S::ItemStruct& item,
              TimeSpan lifetime = kMailLifetime);

}  // namespace asteron::server
