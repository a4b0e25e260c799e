/*
 * Builds a row of currency cells from a list of keys and keeps their amounts current. `Init` makes
 * a cell for each key it knows, fills the cells through `RefreshWealth` and then subscribes that
 * method to the wallet event. The key stored in a cell is what ties it to its amount at every
 * refresh. `CloseCurrencyGroup` cancels the subscription before it destroys the cells.
 */
#include "ui/widgets/common_currency_group.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/format.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/canvas/arrangement.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/item_icons.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

constexpr float kCellWidth = 150;
// The gate for `Init`. A key added here also needs a branch in `AmountOf`, which otherwise gives
// nullopt, so the cell would never get an amount.
constexpr std::array<std::string_view, 6> kShownCurrencies{"gold",          "dia",     "equip_coin",
                                                           "ample_syringe", "mileage", "event_coin"};

Sprite IconOf(std::string_view key) {
    return key == "event_coin" ? AtlasContainer::GetSprite(E::AtlasType::UI, Ui::Sources().eventCoinIcon())
                               : CurrencyIcon(key);
}

std::optional<BigInteger> AmountOf(std::string_view key) {
    const Row<PlayerInfoData> account = PlayerInfo();
    if (key == "gold") {
        return account->gold;
    }
    if (key == "dia") {
        return account->dia;
    }
    if (key == "equip_coin") {
        return account->equip_coin;
    }
    if (key == "ample_syringe") {
        return account->ample_syringe;
    }
    if (key == "mileage") {
        return account->mileage;
    }
    return key == "event_coin" ? Ui::Sources().eventCoins() : std::nullopt;
}

}  // namespace

DESCRIBE(CommonCurrencyGroup) {
    FIELDS(commonCurrencyView);
}

void CommonCurrencyGroup::Init(const std::vector<std::string>& args) {
    for (const std::string& key : args) {
        // An unknown key is skipped, while a key given twice gets two cells.
        if (std::ranges::find(kShownCurrencies, key) != kShownCurrencies.end()) {
            currencyViewList.push_back(commonCurrencyView.Instantiate<CurrencyView>(node));
            currencyViewList.back()->SetCurrencyName(key).SetWidthBg(kCellWidth).SetSpriteCurrencyIcon(IconOf(key));
        }
    }
    RefreshWealth();
    Arrangement::Rebuild(node);
    wealthSubscription = Ui::Events().wealthChanged.Subscribe(WhileAlive(&CommonCurrencyGroup::RefreshWealth));
}

void CommonCurrencyGroup::RefreshWealth() {
    for (const Ref<CurrencyView>& cell : currencyViewList) {
        // Without an amount the cell keeps the text it has.
        if (const auto amount = AmountOf(cell->CurrencyName)) {
            cell->SetTextCurrency(CurrencyText(cell->CurrencyName, *amount));
        }
    }
}

void CommonCurrencyGroup::CloseCurrencyGroup() {
    wealthSubscription.Cancel();
    // The member list is emptied before the loop, so a second call finds nothing to destroy.
    for (const Ref<CurrencyView>& cell : std::exchange(currencyViewList, {})) {
        cell->SetActive(false);
        cell->node->Destroy();
    }
}

}  // namespace asteron
