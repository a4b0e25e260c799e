/*
 * Looks up a product's row by its key at each call instead of keeping it, so the object itself
 * carries only the key and the player's purchase state.
 */
#include "shop/catalogue/product.h"

#include "base/format.h"
#include "base/strings.h"
#include "shop/catalogue/shop_utility.h"
#include "ui/display_sprites.h"

namespace asteron::Shop {
namespace {

// Finite, unlike `kUnlimited`, so a product without a row counts as sold out from 99 purchases on.
constexpr int kLimitWithoutRow = 99;

}  // namespace

Row<ShopData> Product::shopData() const {
    return FindRow<ShopData>(productTID);
}

Sprite Product::icon() const {
    const Row<ShopData> row = shopData();
    return row ? CommonUtil::GetSprite(row->icon_name, row->icon_atlas_type) : Sprite();
}

// Does not go through `Field`, whose fallback of 0 would make a product without a row sold out at
// 0 purchases.
int Product::maxBuyCount() const {
    const Row<ShopData> row = shopData();
    return row ? row->purchase_limit : kLimitWithoutRow;
}

bool Product::IsForAd() const {
    return Contains(productTID, "_AD");
}

std::string Product::TextOf(std::string ShopData::* textId) const {
    return Utility::TextOrEmpty(Field(textId));
}

std::string Product::ToString() const {
    return Format("상품정보({0}) >> ID({1}), 구매시간({2}), 현재시간({3}), 초기화시간({4}), 구매개수({5})", name(),
                  productTID, buyDateTime, currentDateTime, resetDateTime, Log::Highlight(curBuyCount));
}

std::string DailyPackage::ToString() const {
    return Format("일일 패키지 정보({0}) >> type({1}), value({2}), amount({3})", Key, reward_type, reward_value,
                  reward_amount);
}

}  // namespace asteron::Shop
