#pragma once

#include <string>

#include "net/response.h"
#include "social/guild/model/guild_records.h"
#include "social/guild/row_list.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class InputField;
class ScrollView;

/// The guild screen of a player without a guild: recommended guilds, a search, the open application, and founding.
class GuildBeginPopup : public SideBasePopup {
    COMPONENT(GuildBeginPopup, SideBasePopup);

public:
    static Ref<GuildBeginPopup> Open();

    void Refresh() { SetItems(); }
    void Close() override { OnExit(); }

    /// Searches without checking the text.
    void OnSearchGuildName(const std::string& guildName);
    void OnCreate(const Guild::ChangeData& createData);
    void OnRequest(const Row<Guild::Object>& guild);
    void OnRequestCancel();

private:
    using ListReader = void (GuildBeginPopup::*)(const Json& payload, DateTime now);

    using BasePopup::Init;
    void Init();
    void SetStatic();

    /// Queues a request for the server's time, and gives the handler of the list behind it: `read` judges the
    /// promotions at that time.
    ResponseDelegate ReadAtServerTime(ListReader read);
    void ReadPromotions(const Json& payload, DateTime now);
    void ReadSearch(const Json& payload, DateTime now);
    void ShowList(Guild::Objects& list);
    void SetItems();
    void AddRow(const Row<Guild::Object>& guild);

    Routine CoCreate(Guild::ChangeData createData);
    void ShowApplied(const Response& response);
    void ShowCreated();
    /// Slides out and presses the guild button, which now leads to the guild's own screen.
    void EnterGuild();

    void OnSubmit_GuildName() { isSubmitted = true; }
    void OnEndEdit_GuildName(const std::string& guildName);
    void OnSearchResetClick();
    void OnRefreshGuildListClick();
    void OnCreateClick();
    void OnGuildRankingClick();

    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<ScrollView> scroll;
    Ref<InputField> inputField_Search;

    Guild::Objects cachingGuildPool;
    Guild::Objects searchGuildPool;
    /// The one of the two that is shown.
    Guild::Objects* guilds = &cachingGuildPool;
    /// The guild that has the player's application, or none.
    Row<Guild::Object> requestingGuild;
    Guild::RowList listItemUIs;
    /// Whether Enter is what ends the editing.
    bool isSubmitted = false;
};

}  // namespace asteron
