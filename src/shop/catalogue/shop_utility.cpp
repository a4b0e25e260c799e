/*
 * Holds the shop's shared helpers: texts for toasts, tabs and products, and the two bookkeeping
 * steps after a purchase, the price and the achievement count.
 */
#include "shop/catalogue/shop_utility.h"

#include "base/strings.h"
#include "core/rules/rewards.h"
#include "core/schema/rows/general.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/catalogue/product.h"

namespace asteron::Shop::Utility {

// The pass event has its own text with the product's name filled in; of the rest, "NONE" gets the
// plain text and any other prize the one for mail.
std::string ShowNoti(const Product& product) {
    if (product.prize() == "PASSEVENT") {
        return Format(ToText("text_simple_noti_purchase_passevent"), product.name());
    }
    return ToText(product.prize() == "NONE" ? "text_simple_noti_purchase" : "text_simple_noti_purchase_mail");
}

std::string GetString(TabType tabType) {
    // Keeps `Max` and values outside the tabs from becoming text ids. `DIA` passes and gives
    // "text_shop_category_dia".
    const bool isTab = tabType >= TabType::DIA && tabType < TabType::Max;
    return isTab ? ToText("text_shop_category_" + ToLower(EnumName(tabType))) : "";
}

std::string GetString(PassType passType) {
    const bool isTab = passType >= PassType::EVENT && passType < PassType::Max;
    return isTab ? ToText("text_pass_category_" + ToLower(EnumName(passType))) : "";
}

std::string TextOrEmpty(std::string_view textId) {
    return FindRow<TextData>(textId) ? ToText(textId, /*isMulLine=*/true) : "";
}

// The next sync reports the client's gold, which would otherwise undo the payment.
void SettlePrice(const ShopData& product) {
    if (product.cost_type == E::ItemType::currency && product.cost_value != "dia" && product.cost_value != "mileage") {
        // The price goes in as a negative drop: a cost of 500 is applied as -500.
        CommonUtil::GetDrops({{product.cost_type, product.cost_value, -product.cost_amount}});
    }
}

void CountPurchase(const std::string& productTID) {
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::BUY_PRODUCT, productTID, 1);
}

}  // namespace asteron::Shop::Utility
