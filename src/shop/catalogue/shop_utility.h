#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "base/log.h"
#include "core/store/rows.h"
#include "shop/shop_tabs.h"

namespace asteron {

struct ShopData;

namespace Shop {

class Product;

namespace Utility {

/// The text of the toast after a purchase.
std::string ShowNoti(const Product& product);

/// A tab's label; empty for `Max`.
std::string GetString(TabType tabType);
std::string GetString(PassType passType);

/// The text of an id; empty when the table lacks it.
std::string TextOrEmpty(std::string_view textId);

/// After a purchase: takes the price from the wallet, unless the answer itself brings that currency's new amount.
void SettlePrice(const ShopData& product);

/// Counts a purchase for the achievements.
void CountPurchase(const std::string& productTID);

}  // namespace Utility

/// The shop's tagged log, from "{0}" formats.
namespace Log {

constexpr std::string_view kTag = "<color=cyan>[Shop]</color> ";

inline std::string Highlight(const FormatArg& value) {
    return Format("<color=yellow>{0}</color>", value);
}

template <class... Args>
void Error(std::string_view msg, const Args&... args) {
    asteron::Log::Error("{} {}", kTag, Format(msg, args...));
}

template <class... Args>
void Warning(std::string_view msg, const Args&... args) {
    asteron::Log::Warning("{} {}", kTag, Format(msg, args...));
}

template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    asteron::Log::Info("{} {}", kTag, Format(msg, args...));
}

}  // namespace Log
}  // namespace Shop
}  // namespace asteron
