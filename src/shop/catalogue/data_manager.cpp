/*
 * Builds the shop's catalogue from the server's daily packages and purchase records and from the
 * local shop table. Each product is one shared object reached two ways: through lists by popup
 * type and category, and through an index by key. Purchase records are written through the index
 * and so show in the lists as well. Products therefore have to be added before the records are
 * applied.
 */
#include "shop/catalogue/data_manager.h"

#include <algorithm>

#include "core/schema/json_convert.h"
#include "core/schema/records/items.h"
#include "shop/catalogue/shop_utility.h"

namespace asteron::Shop {
namespace {

/// The server names the reward's kind, in whatever letter case; an unknown kind throws.
DailyPackage ReadDailyPackage(const Json& entry) {
    const auto answered = FromJson<S::DailyPackageStruct>(entry);
    const S::ItemStruct reward = answered.itemStruct();
    return {answered.Key, answered.priority, reward.item_type, reward.item_value, reward.item_amount};
}

}  // namespace

// Adds to what is already held, so filling again without `Clear` lists everything twice.
void DataManager::Fill(const Json& dailyPacks, const Json& limitRows) {
    for (const Json& entry : dailyPacks.Items()) {
        AddDailyPackage(ReadDailyPackage(entry));
    }
    for (const Row<ShopData>& row : AllRows<ShopData>()) {
        AddProduct(std::make_shared<Product>(row->key));
    }
    // Comes last because records are matched to products by key; before the loop above they would
    // find none and be dropped.
    ApplyLimits(limitRows);
}

void DataManager::ApplyLimits(const Json& limitRows) {
    for (const Json& limit : limitRows.Items()) {
        if (const ProductRef product = GetProduct(limit["item_id"].AsString())) {
            product->curBuyCount = limit["buy_count"].AsInt();
            product->buyDateTime = limit["buy_datetime"].AsDateTime();
            product->currentDateTime = limit["current_datetime"].AsDateTime();
            product->resetDateTime = limit["reset_datetime"].AsDateTime();
        }
    }
}

void DataManager::AddProduct(const ProductRef& product) {
    if (product) {
        // The indexing creates a missing popup type or category, so the first product of a group
        // needs no preparation.
        productDic[product->popupType()][product->category()].push_back(product);
        // `emplace` leaves an existing key alone, so records reach only the first object added
        // under a key.
        products.emplace(product->productTID, product);
    }
}

void DataManager::AddDailyPackage(const DailyPackage& dailyPackage) {
    dailyPackageDic[dailyPackage.Key].push_back(dailyPackage);
}

// Looks up with `find`, so asking for an unknown group does not create it. The returned list is a
// copy, but its products are the shared ones.
Products DataManager::GetProducts(E::ShopType popupType, const std::string& category) const {
    const auto popup = productDic.find(EnumName(popupType));
    if (popup == productDic.end()) {
        Log::Error("{0}팝업 상품 정보를 찾지 못했습니다..", Log::Highlight(popupType));
        return {};
    }
    const auto listed = popup->second.find(category);
    if (listed == popup->second.end()) {
        Log::Error("{0}팝업에 {1}카테고리 상품 정보를 찾지 못했습니다..", Log::Highlight(popupType),
                   Log::Highlight(category));
        return {};
    }
    return listed->second;
}

ProductRef DataManager::GetProduct(const std::string& productTID) const {
    const auto found = productTID.empty() ? products.end() : products.find(productTID);
    return found != products.end() ? found->second : nullptr;
}

// Relies on the records having been applied: a free product with a count of 0 is waiting, with 1
// it is not.
bool DataManager::IsFreeDiaWaiting() const {
    return std::ranges::any_of(GetProducts(E::ShopType::SHOP, EnumName(TabType::DIA)), [](const ProductRef& product) {
        return product->isFree() && product->curBuyCount <= 0;
    });
}

}  // namespace asteron::Shop
