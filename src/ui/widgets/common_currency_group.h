#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class CurrencyView;

/// The wallet bar at the top of a screen, redrawn at every wallet change.
class CommonCurrencyGroup : public Component {
    COMPONENT(CommonCurrencyGroup, Component);

public:
    /// Adds a cell for each of "gold", "dia", "equip_coin", "ample_syringe", "mileage" and "event_coin" among `args`.
    void Init(const std::vector<std::string>& args);
    void RefreshWealth();
    /// Removes the cells and stops following the wallet.
    void CloseCurrencyGroup();

    Prefab commonCurrencyView;
    std::vector<Ref<CurrencyView>> currencyViewList;

private:
    Subscription wealthSubscription;
};

}  // namespace asteron
