/*
 * Fills the exchange page with one pooled row per offer and passes a click on a row on to the
 * popup. CollectEventExchangeTabView reads the offers from the data manager, gives each row its
 * callback and then its offer. The row turns the offer into texts and icons and keeps it, so that
 * a click can hand the same offer back through onExchange. Nothing is exchanged here, and counts
 * on screen change only when Refresh builds the rows again.
 */
#include "story_pvp/collect_event/exchange_tab_view.h"

#include "base/format.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/item_icons.h"
#include "ui/pools/optimize_pool.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

DESCRIBE(CollectEventExchangeItemUI) {
    FIELDS(label_Name, sprite_RewardIcon, sprite_CostIcon, label_NeedCount, label_ExchangeCount, go_Shadow);
    HANDLERS(OnExchangeClick);
}

void CollectEventExchangeItemUI::Apply(CollectEvent::ExchangeItem item) {
    // Kept before the icons are looked up, because IconOf takes the event id from this member and
    // not from its arguments. A null item is kept too, but leaves the old texts and icons
    // standing.
    exchangeItemInfo = item;
    if (!item) {
        return;
    }
    const ContentsEventShopData& offer = *item->data;
    label_Name->SetText(ItemName(offer.reward_type, offer.reward_value) + " " +
                        OfferAmountText(offer.reward_type, offer.reward_value, offer.reward_amount));
    sprite_RewardIcon->SetSprite(IconOf(offer.reward_type, offer.reward_value));
    sprite_CostIcon->SetSprite(IconOf(offer.cost_type, offer.cost_value));
    // Comes after SetSprite, since the size is taken from the sprite just set.
    sprite_CostIcon->SetNativeSize();
    label_NeedCount->SetText(ToString(offer.cost_amount, "N0"));
    label_ExchangeCount->SetText(item->HasLimit()
                                     ? Format("최대 교환 가능 ({0}/{1})", item->cur_buy_count(), item->max_buy_count())
                                     : "교환 제한 없음");
    label_ExchangeCount->SetColor(item->isValid() ? ContentsColor::WHITE : ContentsColor::RED);
    go_Shadow->SetActive(!item->isValid());
}

Sprite CollectEventExchangeItemUI::IconOf(E::ItemType type, const std::string& value) const {
    if (type != E::ItemType::collect_event) {
        return OfferIcon(type, value);
    }
    // An event's own coin has no general item icon, so the picture comes from the row of the event
    // that the offer belongs to.
    const auto event = FindRow<CollectEventInfoData>(exchangeItemInfo->event_id());
    return event ? AtlasContainer::GetSprite(E::AtlasType::ShopUI, event->icon_name) : Sprite();
}

void CollectEventExchangeItemUI::OnExchangeClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (onExchange) {
        onExchange(exchangeItemInfo);
    }
}

DESCRIBE(CollectEventExchangeTabView) {
    FIELDS(scrollRect, goRoot, goPrefab);
}

void CollectEventExchangeTabView::Init() {
    Refresh(true);
    SetStatic(CollectEventPopup::TabType::Exchange, &CollectEventInfoData::event_name_short_text);
}

void CollectEventExchangeTabView::Refresh(bool isReposition) {
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, goPrefab);
    }
    // The old rows leave first; otherwise each refresh would add a second set below them.
    goPool->Remove(goRoot);
    for (const CollectEvent::ExchangeItem& item : CollectEvent::DataManager::Instance().exchangeItemInfos) {
        if (const auto row = goPool->AddChild<CollectEventExchangeItemUI>(goRoot)) {
            // Bound to the popup, not to this page, as the popup carries out the exchange.
            row->onExchange = handler->WhileAlive(&CollectEventPopup::OnExchange);
            row->Apply(item);
        }
    }
    if (isReposition) {
        scrollRect->ScrollToStart();
    }
}

}  // namespace asteron
