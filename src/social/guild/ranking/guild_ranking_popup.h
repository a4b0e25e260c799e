#pragma once

#include "social/guild/model/guild_records.h"
#include "social/guild/row_list.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class GuildRankingListItemUI;
class Text;

/// The best guilds, and below them the player's own when it is opened from that guild's screen.
class GuildRankingPopup : public BasePopup {
    COMPONENT(GuildRankingPopup, BasePopup);

public:
    /// `myGuild` may be none.
    static Ref<GuildRankingPopup> Open(Guild::Objects guilds, Row<Guild::Object> myGuild, bool isShowBottomUI);

    void Refresh();

private:
    void SetItems();
    void SetMyGuildUI();

    Ref<Text> label_MyGuildRanking;
    Ref<Node> goBottomUI;
    Ref<GuildRankingListItemUI> myGuildRankingUI;
    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<Node> scroll;

    Guild::Objects guilds;
    Row<Guild::Object> myGuild;
    bool isShowBottomUI = false;
    Guild::RowList listItemUIs;
};

}  // namespace asteron
