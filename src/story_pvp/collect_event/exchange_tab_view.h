#pragma once

#include <functional>

#include "engine/layout/prefab.h"
#include "story_pvp/collect_event/collect_event_popup.h"

namespace asteron {

class OptimizePool;
class ScrollView;

/// One offer of the exchange.
class CollectEventExchangeItemUI : public Component {
    COMPONENT(CollectEventExchangeItemUI, Component);

public:
    void Apply(CollectEvent::ExchangeItem item);
    void OnExchangeClick();

    std::function<void(const CollectEvent::ExchangeItem&)> onExchange;

private:
    /// None for an item that no row describes.
    Sprite IconOf(E::ItemType type, const std::string& value) const;

    Ref<Text> label_Name;
    Ref<Image> sprite_RewardIcon;
    Ref<Image> sprite_CostIcon;
    Ref<Text> label_NeedCount;
    Ref<Text> label_ExchangeCount;
    Ref<Node> go_Shadow;
    CollectEvent::ExchangeItem exchangeItemInfo;
};

/// The page on which coins are exchanged for items.
class CollectEventExchangeTabView : public CollectEventPage {
    COMPONENT(CollectEventExchangeTabView, CollectEventPage);

public:
    /// Builds the rows anew; `isReposition` also scrolls to the top.
    void Refresh(bool isReposition);

private:
    void Init() override;

    Ref<ScrollView> scrollRect;
    Ref<Node> goRoot;
    Prefab goPrefab;
    Ref<OptimizePool> goPool;
};

}  // namespace asteron
