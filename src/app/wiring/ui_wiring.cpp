/*
 * Connects the UI layer to the running game. A closing popup can refresh the menu's notices and
 * let the boss appear; the other hooks redraw the wealth, open the event and supply card sprites
 * and coin data. Handlers that need the scene do nothing without it.
 */
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "app/wiring/wiring.h"
#include "stage/enemies/enemy_manager.h"
#include "story_pvp/collect_event/data_manager.h"
#include "ui/ui_hooks.h"

namespace asteron::Wiring {
namespace {

void OnPopupClosed(bool mayReleaseBoss) {
    const Ref<GameManager> stage = GameManager::instance;
    // Without a stage neither part below applies, and the HUD is not touched.
    if (!stage) {
        return;
    }
    if (GameSceneUI::Instance()->IsActiveMenuGroup()) {
        GameSceneUI::Instance()->RefreshNotices();
    }
    // Both must agree: the popup that closed has to allow it, and the automatic boss has to be on.
    if (mayReleaseBoss && stage->isBossAuto) {
        stage->enemyManager->OnBossSpawn(0);
    }
}

}  // namespace

void ConnectUi() {
    Ui::Events().popupClosed.Add(OnPopupClosed);
    Ui::Events().wealthRefreshWanted.Add([] {
        if (GameManager::instance) {
            GameManager::instance->RefreshWealthUI();
        }
    });
    Ui::Events().eventShopWanted.Add([] {
        if (const Ref<GameSceneUI> hud = GameSceneUI::Instance()) {
            hud->MoveEvent();
        }
    });
    Ui::Sources().buffCardSprite = GameManager::GetSpriteBuffCard;
    Ui::Sources().eventCoinIcon = CollectEvent::DataManager::GetCurEventCoinIcon;
    Ui::Sources().eventCoins = [] {
        const auto coins = CollectEvent::DataManager::GetCurEventCoinInfo();
        // No current event gives an empty result, which differs from an event with 0 coins.
        return coins ? std::optional(coins->num) : std::nullopt;
    };
}

}  // namespace asteron::Wiring
