// The shop.

#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {
namespace {

Routine CoMoveShop([[maybe_unused]] Shop::TabType tabType) {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_player_shop_info");
    load.Add("get_player_limit_product");
    co_await load.CoCall();

    const Json& dailyPacks = load["get_player_shop_info"]["daily_pack"];
    if (load.IsSucceed() && dailyPacks.IsArray() && !GameSceneUI::IsCanclePopup()) {
        // TODO(shop): a new Shop::DataManager with dailyPacks, a Product for each ShopData row, and the counts and
        // times of load["get_player_limit_product"]

        // TODO(shop): ShopMainPopup::Open with it, on tabType
    }
}

}  // namespace

void GameSceneUI::OnShopClick() {
    MoveShop(Shop::TabType::DIA);
}

void GameSceneUI::MoveShop(Shop::TabType tabType) {
    StartRoutine(CoMoveShop(tabType));
}

}  // namespace asteron
