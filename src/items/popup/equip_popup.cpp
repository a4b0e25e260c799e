/*
 * Opens the equipment popup, fills its wallet and four tabs, and passes the results on when it
 * closes. Open runs Init and then Apply: Init prepares the views and enters the equipment tab, and
 * Apply creates the wallet entries and the toggles. A click on a toggle reaches OnToggleInfoClick,
 * which redraws the toggles and lets tabPageMgr switch views. Close ends the tabs and then updates
 * notices, quests, the fight and the HUD.
 */
#include "items/popup/equip_popup.h"

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "battle/damage/damage_calculator.h"
#include "core/rules/rule_hooks.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/canvas/arrangement.h"
#include "engine/layout/describe.h"
#include "items/badges/costume_badge_tab_view.h"
#include "items/costumes/costume_tab_view.h"
#include "items/popup/equip_tab_view.h"
#include "items/popup/equip_toggle_info.h"
#include "items/relics/relic_tab_view.h"
#include "quests/main_quest/main_quest_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/ui_hooks.h"
#include "ui/ui_util.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

constexpr float kCurrencyWidth = 150;
// Wallet::Refresh addresses the views by position, so this order and its indexes 0, 1 and 2 have
// to change together.
constexpr const char* kCurrencies[] = {"equip_coin", "gold", "dia"};

/// The main quest's goals that can be met in this popup.
constexpr const char* kQuestGoals[] = {"EQUIP_ITEM",           "EQUIP_UPGRADE_GLOVE",      "EQUIP_UPGRADE_EYEWEAR",
                                       "EQUIP_UPGRADE_IN_EAR", "EQUIP_UPGRADE_BODY_ARMOR", "EQUIP_UPGRADE_ALL_COUNT",
                                       "RELIC_LEVEL_UP"};

void UpdateFight() {
    Rules::Events().heroStatsChanged();
    using enum E::FinalDamageBuffType;
    for (const E::FinalDamageBuffType table : {Costume, CostumeBadge, CharacterEquip}) {
        DamageCalculator::RefreshFinalDamageBuff(table);
    }
    // The manager may not exist, and then the enemies' relic effects are left alone.
    if (EnemyManager::instance) {
        EnemyManager::instance->RefreshEnemyRelic();
    }
}

}  // namespace

/// Unlike the common currency bar, it shows equipment coins in the short form.
class EquipPopup::Wallet : public Component {
    COMPONENT(Wallet, Component);

public:
    void Init() { ListenWhileEnabled(Ui::Events().wealthChanged, &Wallet::Refresh); }

    // Has to run once and before Refresh: a second call would add three more views, and Refresh
    // throws on an empty list.
    void Apply() {
        for (const char* currency : kCurrencies) {
            currencyViewList.push_back(currencyViewPrefab.Instantiate<CurrencyView>(node));
            currencyViewList.back()->SetWidthBg(kCurrencyWidth).SetSpriteCurrencyIcon(CurrencyIcon(currency));
        }
        Refresh();
        Arrangement::Rebuild(node);
    }

    void Refresh() {
        const Row<PlayerInfoData> account = PlayerInfo();
        currencyViewList.at(0)->SetTextCurrency(ExtensionContainer::ToShortString(account->equip_coin));
        currencyViewList.at(1)->SetTextCurrency(ExtensionContainer::ToShortString(account->gold));
        currencyViewList.at(2)->SetTextCurrency(ToString(account->dia, "N0"));
    }

private:
    Prefab currencyViewPrefab;
    std::vector<Ref<CurrencyView>> currencyViewList;
};

DESCRIBE(EquipPopup::Wallet) {
    FIELDS(currencyViewPrefab);
}

DESCRIBE(EquipPopup) {
    FIELDS(wallet, toggleInfoPrefab, toggleInfoRoot, equipTabView, relicsTabView, costumeTabView, costumeBadgeTabView);
}

Ref<EquipPopup> EquipPopup::Open() {
    const Ref<EquipPopup> popup = PopupContainer::CreatePopup<EquipPopup>();
    popup->Init();
    popup->Apply();
    return popup;
}

void EquipPopup::Init() {
    wallet->Init();
    equipTabView->Init();
    equipTabView->Apply();
    relicsTabView->Init();
    relicsTabView->Apply();
    costumeTabView->onMoveCostumeShop = WhileAlive(&EquipPopup::OnMoveCostumeShop);
    costumeBadgeTabView->Init();

    tabPageMgr.Add(TabType::Equip, equipTabView);
    tabPageMgr.Add(TabType::Relic, relicsTabView);
    tabPageMgr.Add(TabType::Costume, costumeTabView);
    tabPageMgr.Add(TabType::CostumeBadge, costumeBadgeTabView);
    // The four views start hidden, whatever the layout says, so that entering the first tab leaves
    // just that one showing.
    for (const auto& [tab, view] : tabPageMgr.dicState) {
        view->SetActive(false);
    }
    // The first tab is named in three places that must agree: here, in Apply and in the initial
    // value of curTabType. Otherwise OnToggleInfoClick would ignore a click on a tab that is not
    // open.
    tabPageMgr.ChangeState(TabType::Equip, /*forced=*/true);
}

void EquipPopup::Apply() {
    wallet->Apply();
    for (const TabType tab : {TabType::Equip, TabType::Relic, TabType::Costume, TabType::CostumeBadge}) {
        const auto toggle = toggleInfoPrefab.Instantiate<EquipToggleInfo>(toggleInfoRoot);
        toggle->node->SetName(EnumName(tab) + "Toggle");
        toggle->onToggleInfoClick = WhileAlive(&EquipPopup::OnToggleInfoClick);
        toggle->Apply(tab, tab == TabType::Equip);
        toggleInfoList.push_back(toggle);
    }
}

void EquipPopup::Refresh() {
    wallet->Refresh();
}

void EquipPopup::OnToggleInfoClick(TabType tab) {
    // Without this, a click on the open tab would redraw its toggle as selected, and DrawSeenDot
    // would count a lit dot as seen.
    if (tab == curTabType) {
        return;
    }
    curTabType = tab;
    for (const Ref<EquipToggleInfo>& toggle : toggleInfoList) {
        // Each toggle is redrawn, not just the two that change, so the dots of the others are
        // brought up to date too.
        toggle->Refresh(toggle->tapType == tab);
    }
    tabPageMgr.ChangeState(tab);
}

void EquipPopup::OnMoveCostumeShop() {
    // Closing comes first, so the tabs have exited and the results are passed on before the shop
    // opens.
    Close();
    if (const Ref<GameSceneUI> hud = GameSceneUI::Instance()) {
        hud->MoveShop(Shop::TabType::COSTUME);
    }
}

void EquipPopup::Close() {
    BasePopup::Close();
    // This and the costume tab's Exit run even when another tab is open, so they must cope with a
    // view that is already hidden.
    equipTabView->Exit();
    costumeTabView->Exit();
    wallet->SetEnabled(false);
    NoticeManager::Refresh(NType::Equip_);
    for (const char* goal : kQuestGoals) {
        MainQuestManager::Check(goal);
    }
    UpdateFight();
    if (GameManager::instance) {
        GameManager::instance->CostumeNotiCheck();
    }
}

}  // namespace asteron
