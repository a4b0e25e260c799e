/*
 * Declares a popup that keeps its products, rows and buttons in parallel lists, filled by Init and
 * redrawn by OnRefresh.
 */
#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "engine/layout/prefab.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class CurrencyButtonUIInfo;
class PopupRewardInfo;
class Text;
struct ShopData;

/// Sells healing potions during the fight; a purchase also revives a fallen team.
class IngamePotionShopPopup : public SideBasePopup {
    COMPONENT(IngamePotionShopPopup, SideBasePopup);

public:
    IngamePotionShopPopup& SetPopupTitleText(const std::string& title);
    using SideBasePopup::Init;
    // Declared alone, this would hide the inherited Init overloads, hence the using line above.
    void Init();
    void Close() override { OnExit(); }

private:
    void AddRow(const ShopData& product);
    void OnRefresh();
    void DrawButton(CurrencyButtonUIInfo& button, const ShopData& product);
    void DrawStockLimit();
    // Takes the id by value, so that the routine still owns it after its first suspension.
    Routine CoBuy(std::string potionGoodsId);

    // Index i means the same product in all three lists; AddRow appends to this one and the next
    // in the order of potionGoodsList.
    std::vector<Ref<CurrencyButtonUIInfo>> currencyButtonUIInfoList;
    std::vector<Ref<PopupRewardInfo>> popupRewardInfoList;
    std::vector<Row<ShopData>> potionGoodsList;
    Ref<Text> popupTitleText;
    Ref<Node> popupRewardParentTr;
    Prefab popupRewardInfoPrefab;
    Prefab goADButtonPrefab;
    Prefab goButtonPrefab;
};

}  // namespace asteron
