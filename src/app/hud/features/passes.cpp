// The pass shop.

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "app/hud/screen_load.h"
#include "engine/layout/component_type.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/pass_shop/shop_pass_popup.h"
#include "shop/passes/pass_manager.h"

namespace asteron {
namespace {

void CheckEventTime(const Response& response) {
    PassManager::SetCheckEventTime(response.Payload()["server_time"].AsDateTime());
}

/// The event's tab exists only while the HUD shows the event's button.
Shop::PassType ChooseTab(Shop::PassType wanted, bool prefersEvent) {
    // Without a preference for the event, a tab other than EVENT is taken as it is.
    if (!prefersEvent && wanted != Shop::PassType::EVENT) {
        return wanted;
    }
    // EVENT asked for while the button is hidden becomes DAILY. A preferred event with the button
    // shown turns DAILY into EVENT.
    return GameManager::instance->passEventButtonObj->IsActiveSelf() ? Shop::PassType::EVENT : Shop::PassType::DAILY;
}

Routine CoPassShop(bool isOnClick, Shop::PassType tabType) {
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("get_server_time").SetOnObject(CheckEventTime);
    load.Add("get_playerpassinfo");
    co_await load.CoCall();
    const Json& passInfo = load["get_playerpassinfo"];
    // Tests the list itself, so an answer that lacks it leaves the stored passes untouched.
    if (!passInfo["player_event_info_list"].IsArray()) {
        co_return;
    }
    // Reloaded before the tab is chosen, because GetCurPassEventInfo below has to see the new
    // passes. This happens even if IsCanclePopup then keeps the shop closed.
    PassManager::Instance().ReloadShopPasses(passInfo);
    if (!GameSceneUI::IsCanclePopup()) {
        tabType = ChooseTab(tabType, isOnClick && PassManager::Instance().GetCurPassEventInfo());
        ShopPassPopup::Open(tabType);
    }
}

void OnPassClick(GameSceneUI& hud) {
    // DAILY is just the fallback here: isOnClick is true, so a running event pass takes
    // precedence.
    hud.MovePass(true, Shop::PassType::DAILY);
}

void OnPassEventClick(GameSceneUI& hud) {
    // Checked here to spare the requests, and again in CoPassShop once they are answered.
    if (!GameSceneUI::IsCanclePopup()) {
        hud.MoveEvent();
    }
}

const HudButton kPass("OnPassClick", OnPassClick);
const HudButton kPassEvent("OnPassEventClick", OnPassEventClick);

}  // namespace

void GameSceneUI::MoveEvent() {
    MovePass(true, Shop::PassType::EVENT);
}

void GameSceneUI::MovePass(bool isOnClick, Shop::PassType tabType) {
    StartRoutine(CoPassShop(isOnClick, tabType));
}

}  // namespace asteron
