#pragma once

#include "shop/pass_shop/pass_groups.h"
#include "shop/shop_tabs.h"
#include "ui/states/page_manager.h"

namespace asteron {

class ShopPassPopup;

/// A page of the pass shop: its passes, the claim of all rewards and the purchase of the paid track.
class PassTabView : public MonoPage<Shop::PassType> {
    COMPONENT(PassTabView, Component);

public:
    /// A page without passes stays hidden.
    void Enter() override;
    void Exit() override;
    void Init() override;
    void Refresh() override { passGroup->Refresh(); }
    void SetHandler(Ref<Component> host) override;

    /// Takes the key of the shop row.
    std::function<void(const std::string&)> onBuy;

protected:
    virtual Passes LoadPasses() const { return {}; }
    virtual Color ToggleColor() const { return {}; }
    virtual void BuyPaidTrack(const std::shared_ptr<BasePass>& pass);

    Ref<ShopPassPopup> shopPassPopup;

private:
    std::shared_ptr<BasePass> SelectedPass() const;
    void RefreshUI();
    void OnToggleInfoClick(std::string toggleType);
    void OnRecvRewardAllClick();
    Routine CoRecvRewardAllClick(std::shared_ptr<BasePass> pass);
    void ShowClaim();
    void OnItemBuyByMoneyClick();

    Ref<PassToggleGroup> toggleGroup;
    Ref<PassGroup> passGroup;
    Passes passInfoList;
    Subscription wealthSubscription;
};

/// Serves the tabs DAILY, STAGE, LEVEL and NEWUSER.
class ShopPassTabView : public PassTabView {
    COMPONENT(ShopPassTabView, PassTabView);

    Passes LoadPasses() const override;
    Color ToggleColor() const override;
    void BuyPaidTrack(const std::shared_ptr<BasePass>& pass) override;
};

/// Serves the tab EVENT.
class ShopEventTabView : public PassTabView {
    COMPONENT(ShopEventTabView, PassTabView);

    Passes LoadPasses() const override;
    Color ToggleColor() const override;
    /// Only while the event runs by the server's clock.
    void BuyPaidTrack(const std::shared_ptr<BasePass>& pass) override;
    Routine CoItemBuyByMoneyClick(std::shared_ptr<BasePass> pass);
};

}  // namespace asteron
