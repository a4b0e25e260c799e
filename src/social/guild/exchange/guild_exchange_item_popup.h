#pragma once

#include "core/store/row.h"
#include "social/guild/row_list.h"
#include "ui/popups/base_popup.h"

namespace asteron {

struct ContentsEventShopData;
struct PlayerContentsEventShopData;
class ScrollView;
class Text;

/// The shop in which guild points buy goods, one at a time. They arrive by mail.
class GuildExchangeItemPopup : public BasePopup {
    COMPONENT(GuildExchangeItemPopup, BasePopup);

public:
    static Ref<GuildExchangeItemPopup> Open();

    using BasePopup::Init;
    /// Loads the purchases anew.
    void Init() { SetItems(); }

    /// `pData` counts the player's purchases of the product, and is none before the first.
    void OnExchange(const Row<PlayerContentsEventShopData>& pData, const Row<ContentsEventShopData>& data);
    void Close() override;

private:
    void SetItems();
    void ShowProducts();
    void ShowPoints();
    Routine CoExchange(Row<ContentsEventShopData> data);
    void ShowExchange(const Response& response);

    Ref<ScrollView> scrollRect;
    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<Text> guildPoint;

    Guild::RowList guildExchangeItemUIs;
    bool isExchange = false;
};

}  // namespace asteron
