#pragma once

#include <string>

#include "base/date_time.h"
#include "core/schema/rows/shop.h"
#include "core/store/row.h"
#include "engine/sprite.h"

namespace asteron::Shop {

/// A row of the shop table with the player's purchases of it. Without a row it is hidden and its values are empty.
class Product {
public:
    static constexpr int kUnlimited = -1;

    explicit Product(std::string productTID) : productTID(std::move(productTID)) {}

    void Clear() { *this = Product(""); }

    /// None when the table lacks the key.
    Row<ShopData> shopData() const;

    std::string popupType() const { return Field(&ShopData::popup_type); }
    std::string category() const { return Field(&ShopData::category); }
    /// The products of one sub-category are the steps of a chain.
    std::string subCategory() const { return Field(&ShopData::sub_category); }
    std::string prize() const { return Field(&ShopData::prize); }
    std::string resetType() const { return Field(&ShopData::reset); }

    std::string name() const { return TextOf(&ShopData::name_text_id); }
    std::string desc() const { return TextOf(&ShopData::desc_text_id); }
    std::string subDesc() const { return TextOf(&ShopData::sub_desc_text_id); }
    std::string simpleNoti() const { return TextOf(&ShopData::text_simple_noti); }
    /// For a hero its family with the "_", for a costume its id.
    std::string iconName() const { return Field(&ShopData::icon_name); }
    Sprite icon() const;

    E::ItemType rewardType() const { return Field(&ShopData::reward_type); }
    std::string rewardValue() const { return Field(&ShopData::reward_value); }
    BigInteger rewardAmount() const { return Field(&ShopData::reward_amount); }
    E::ItemType costType() const { return Field(&ShopData::cost_type); }
    std::string costValue() const { return Field(&ShopData::cost_value); }
    BigInteger costAmount() const { return Field(&ShopData::cost_amount); }

    std::string iapEfficiency() const { return Field(&ShopData::iap_efficiency); }
    std::string iapMarketId() const { return Field(&ShopData::iap_market_id); }
    int mileage() const { return Field(&ShopData::mileage); }
    int priority() const { return Field(&ShopData::priority); }
    int subPriority() const { return Field(&ShopData::sub_category_priority); }
    int maxBuyCount() const;
    bool isFree() const { return costType() == E::ItemType::free; }
    bool isDisplay() const { return Field(&ShopData::display); }

    /// Whether a watched advert pays for it.
    bool IsForAd() const;
    bool IsSoldOut() const { return maxBuyCount() != kUnlimited && curBuyCount >= maxBuyCount(); }

    /// For logs.
    std::string ToString() const;

    std::string productTID;
    DateTime buyDateTime;
    DateTime currentDateTime;
    DateTime resetDateTime;
    /// The purchases in the current period; only the server resets it.
    int curBuyCount = 0;

private:
    template <class T>
    T Field(T ShopData::* field) const {
        const Row<ShopData> row = shopData();
        return row ? *row.*field : T{};
    }

    std::string TextOf(std::string ShopData::* textId) const;
};

/// One entry of what the daily package `Key` holds today.
struct DailyPackage {
    std::string Key;
    int priority = 0;
    E::ItemType reward_type{};
    std::string reward_value;
    BigInteger reward_amount;

    void Clear() { *this = {}; }
    /// For logs.
    std::string ToString() const;
};
ASTERON_FIELDS(DailyPackage, Key, priority, reward_type, reward_value, reward_amount)

}  // namespace asteron::Shop
