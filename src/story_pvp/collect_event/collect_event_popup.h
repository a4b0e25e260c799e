#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "story_pvp/collect_event/data_manager.h"
#include "ui/popups/base_popup.h"
#include "ui/states/page_manager.h"

namespace asteron {

class CollectEventDungeonTabView;
class CollectEventExchangeTabView;
class CollectEventPassTabView;
class CommonCurrencyGroup;
class Image;
struct ShopData;
class TabGroupUI;
class Text;

/// The screen of the collect event: its dungeon, its passes and its exchange. It sends what its pages ask for.
class CollectEventPopup : public BasePopup {
    COMPONENT(CollectEventPopup, BasePopup);

public:
    enum class TabType { Dugeon, Exchange, Pass, END };

    /// None while it is closed.
    static inline Ref<CollectEventPopup> ui;

    /// Opens it on a later frame; the event's model must be loaded.
    static void Open();

    /// For each normal kill of the main battle: while the popup is open, its coins follow the server's count.
    static void GetDrops();

    void Close() override;

    /// Redraws the current page and the wallet.
    void Refresh();
    /// Asks for the tabs' red dots again.
    void RefreshUI();
    void OnChangeBG(TabType page);

    void OnExchange(const CollectEvent::ExchangeItem& item);
    void OnPassReward(const std::shared_ptr<CPassInfo>& pass);
    /// By the key of a `ShopData` row.
    void OnBuy(const std::string& itemTID);

private:
    using BasePopup::Init;
    void Init();
    void InitTabs();
    void OnDestroy() override { Destroy(); }
    void Destroy();

    void SetSpriteBG(TabType page, Sprite sprite);
    static bool OnNoti(int tabCode);

    Routine CoExchange(Row<ContentsEventShopData> offer);
    Routine CoPassReward(std::shared_ptr<CPassInfo> pass);
    Routine CoBuy(Row<ShopData> product);

    Ref<CommonCurrencyGroup> currencyGroupUI;
    Ref<TabGroupUI> tabGroupUI;
    /// By `TabType`.
    std::vector<Ref<Image>> sprite_BG_Array;
    Ref<CollectEventDungeonTabView> dungeonTabView;
    Ref<CollectEventPassTabView> passTabView;
    Ref<CollectEventExchangeTabView> exchangeTabView;
    PageManager<TabType> pageManager;
};

/// What the popup's three pages share: they show while they are current, and are built anew on each entry.
class CollectEventPage : public Component, public IPage {
    COMPONENT(CollectEventPage, Component);

public:
    void SetHandler(Ref<Component> owner) override { handler = owner.As<CollectEventPopup>(); }
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

protected:
    virtual void Init() = 0;

    /// Shows the page's background, and the event's period under one of its names.
    void SetStatic(CollectEventPopup::TabType page, std::string CollectEventInfoData::* name);

    Ref<CollectEventPopup> handler;

private:
    Ref<Text> label_EventTitle;
    Ref<Text> label_EventPreiod;
};

}  // namespace asteron
