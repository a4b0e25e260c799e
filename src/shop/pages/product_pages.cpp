/*
 * Builds a shop page's list of cells from its products. `Enter` shows the page and calls `Init`,
 * which refreshes it; `SetItems` then picks and orders the products for `ShowCells`, which draws
 * them from a pool. Once all cells are filled, `OnSortProducts` reduces each chain to its current
 * step and moves sold-out cells to the end. The handler must be set before products are asked for,
 * since they come from its data manager.
 */
#include "shop/pages/product_pages.h"

#include <algorithm>
#include <map>

#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "shop/catalogue/shop_utility.h"
#include "shop/pages/product_look.h"
#include "shop/popups/shop_main_popup.h"
#include "ui/pools/optimize_pool.h"

namespace asteron {
namespace {

constexpr int kPoolSize = 2;

using Cells = std::vector<Ref<ShopProductItemUI>>;

/// When the whole chain is bought, its last cell stays.
void ShowCurrentStep(const Cells& chain) {
    // Sorted as a copy, so that `chain` keeps the page's order for the fallback below.
    Cells steps = chain;
    std::ranges::stable_sort(steps, {}, [](const auto& cell) { return cell->product->subPriority(); });
    // With sub-priorities 1, 2 and 3 and the first sold out, the second cell is shown and the
    // other two are hidden.
    const auto open = std::ranges::find_if(steps, [](const auto& cell) { return !cell->isSoldOut; });
    const Ref<ShopProductItemUI> current = open != steps.end() ? *open : chain.back();
    for (const auto& cell : chain) {
        cell->SetActive(cell == current);
    }
}

}  // namespace

DESCRIBE(ShopMainBaseTabView) {
    OPTIONAL_FIELDS(scroll, goRoot, go_Prefab);
    PROPERTIES(pageType);
}

void ShopMainBaseTabView::Init() {
    SetStatic();
    Refresh();
}

void ShopMainBaseTabView::SetHandler(Ref<Component> owner) {
    handler = owner.As<ShopMainPopup>();
}

void ShopMainBaseTabView::Enter() {
    SetActive(true);
    Init();
}

Shop::Products ShopMainBaseTabView::GetProducts() const {
    return handler->dataManager->GetProducts(E::ShopType::SHOP, EnumName(pageType));
}

Shop::Products ShopMainBaseTabView::ProductsByPriority() const {
    Shop::Products products = GetProducts();
    // Sub-priority only breaks ties: (1, 9) comes before (2, 0), and equal pairs keep the order
    // they arrived in.
    std::ranges::stable_sort(
        products, {}, [](const auto& product) { return std::pair(product->priority(), product->subPriority()); });
    return products;
}

void ShopMainBaseTabView::SetItems() {
    ShowCells(ProductsByPriority(), &handler->dataManager->dailyPackageDic);
}

void ShopMainBaseTabView::ShowCells(const Shop::Products& products, const Shop::DailyPackageDic* dailyPackageDic) {
    shopProductItemUIs.clear();
    if (!go_Pool) {
        go_Pool = OptimizePool::MakeOptimizePool(node, go_Prefab, kPoolSize, kPoolSize);
    }
    // Runs even when there are no products, so that the old cells do not stay on the page.
    go_Pool->Remove(goRoot);
    if (products.empty()) {
        return;
    }
    for (const Shop::ProductRef& product : products) {
        if (const auto cell = go_Pool->AddChild<ShopProductItemUI>(goRoot)) {
            // The handler and the map go in before `Refresh`, whose icon step already reads the
            // map.
            cell->onBuy = onBuy;
            cell->SetDailyPackageDic(dailyPackageDic);
            cell->Refresh(product);
            shopProductItemUIs.push_back(cell);
        }
    }
    OnSortProducts();
}

void ShopMainBaseTabView::OnSortProducts() {
    std::map<std::string, Cells> chains;
    for (const auto& cell : shopProductItemUIs) {
        // Cells that are not displayed have hidden themselves. Left out of the chains, they cannot
        // be switched on again by `ShowCurrentStep`.
        if (cell->product->isDisplay()) {
            chains[cell->product->subCategory()].push_back(cell);
        }
    }
    if (chains.empty()) {
        return Shop::Log::Warning("셋팅 될 상품이 없습니다..");
    }
    for (const auto& [subCategory, chain] : chains) {
        ShowCurrentStep(chain);
    }
    // Going through the cells in page order keeps the sold-out ones in that order among
    // themselves: A sold out, B, C sold out becomes B, A, C.
    for (const auto& cell : shopProductItemUIs) {
        if (cell->node->IsActiveSelf() && cell->isSoldOut) {
            cell->node->SetAsLastSibling();
        }
    }
}

DESCRIBE(ShopMainCharacterTabView) {}

void ShopMainCharacterTabView::SetItems() {
    Shop::Products heroes = ProductsByPriority();
    std::erase_if(heroes, [](const auto& product) { return !product->isDisplay(); });
    // Heroes not yet owned come first, and both halves keep their priority order: A owned, B, C
    // becomes B, C, A.
    std::ranges::stable_partition(heroes, [](const auto& product) { return !Shop::OwnsHero(*product); });
    ShowCells(heroes, nullptr);
}

}  // namespace asteron
