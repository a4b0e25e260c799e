// The shop.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/popups/shop_main_popup.h"

namespace asteron {
namespace {

Routine CoMoveShop(Shop::TabType tabType) {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_player_shop_info");
    load.Add("get_player_limit_product");
    co_await load.CoCall();

    // An answer without daily packages still opens the shop, with none of them on offer.
    if (load.IsSucceed() && !GameSceneUI::IsCanclePopup()) {
        const auto catalogue = Shop::DataManager::Create();
        catalogue->Fill(load["get_player_shop_info"]["daily_pack"], load["get_player_limit_product"]);
        ShopMainPopup::Open(catalogue, tabType);
    }
}

void OnShopClick(GameSceneUI& hud) {
    hud.MoveShop(Shop::TabType::DIA);
}

const HudButton kShop("OnShopClick", OnShopClick);

}  // namespace

void GameSceneUI::MoveShop(Shop::TabType tabType) {
    StartRoutine(CoMoveShop(tabType));
}

}  // namespace asteron
