#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "shop/catalogue/product.h"

namespace asteron::Shop {

using ProductRef = std::shared_ptr<Product>;
using Products = std::vector<ProductRef>;
/// By popup type, then by category.
using ProductDic = std::map<std::string, std::map<std::string, Products>>;
/// By product key.
using DailyPackageDic = std::map<std::string, std::vector<DailyPackage>>;

/// The catalogue: what the shop sells during one visit.
class DataManager {
public:
    static std::shared_ptr<DataManager> Create() { return std::make_shared<DataManager>(); }

    void Initialize() { Clear(); }
    void Clear() { *this = {}; }

    /// Takes today's packages, every row of the shop table and the player's purchase records.
    void Fill(const Json& dailyPacks, const Json& limitRows);
    /// Takes the counts and times of purchase records; one of an unknown product is skipped.
    void ApplyLimits(const Json& limitRows);

    /// A repeated key is listed again, but `GetProduct` keeps answering the first.
    void AddProduct(const ProductRef& product);
    void AddDailyPackage(const DailyPackage& dailyPackage);

    /// In the order added; empty, with an error in the log, for an unknown popup or category.
    Products GetProducts(E::ShopType popupType, const std::string& category) const;
    /// None for an unknown key.
    ProductRef GetProduct(const std::string& productTID) const;

    /// Whether a free product of the dia page has not been taken yet.
    bool IsFreeDiaWaiting() const;

    void SetProductDic(ProductDic map) { productDic = std::move(map); }
    void SetDailyPackageDic(DailyPackageDic map) { dailyPackageDic = std::move(map); }

    std::map<std::string, ProductRef> products;
    ProductDic productDic;
    DailyPackageDic dailyPackageDic;
};

}  // namespace asteron::Shop
