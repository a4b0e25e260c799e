/*
 * Lets a player find, join or found a guild. The promotions and the search results land in two
 * separate pools; ShowList points `guilds` at one of them, and SetItems builds the rows from it
 * and from `requestingGuild`. Each list request is preceded by one for the server's time. A row
 * reports its clicks to OnRequest and OnRequestCancel, which change the application and redraw.
 * Joining at once and founding both end in EnterGuild.
 */
#include "social/guild/finder/guild_begin_popup.h"

#include <memory>
#include <utility>

#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "social/guild/model/guild_answers.h"
#include "social/guild/model/guild_utility.h"
#include "social/guild/settings/guild_setting_popup.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

// Includes the row of the guild applied to: with an application on top, 29 others fit.
constexpr int kMaxRows = 30;

void AddGuild(Guild::Objects& list, const Json& json, DateTime now) {
    const auto guild = MakeRow<Guild::Object>();
    Guild::ReadGuild(json, *guild, now);
    list.Add(guild);
}

// Without a mail in the answer the player has joined at once, and only then is the account stored.
// With one, the application is merely pending. ShowApplied branches on the same field, so the two
// must stay in step.
void ApplyJoining(const Response& response) {
    if (response.Payload()["guild_mail_info"].IsNull()) {
        Guild::StoreAccount(response.Payload()["player_account_info"]);
    }
}

// Both the currency and the account are written before RefreshWealth, so that the refresh finds
// the new values.
void ApplyFounding(const Response& response) {
    if (const Json& account = response.Payload()["player_account_info"]; !account.IsNull()) {
        PlayerInfo()->dia = account["dia"].AsInt();
        Guild::StoreAccount(account);
        GameManager::RefreshWealth();
    }
}

}  // namespace

/// One guild of the finder's list.
class GuildListItemUI : public Component {
    COMPONENT(GuildListItemUI, Component);

public:
    /// `requestingGuild` has the player's application, and may be none.
    void Refresh(const Row<Guild::Object>& shown, const Row<Guild::Object>& requestingGuild) {
        guild = shown;
        if (!guild) {
            return Guild::Log::Error("Null Reference..!!");
        }
        const bool isFree = guild->joinType == Guild::JoinType::Free;
        // Compares ids, not rows: ReadPromotions reads the application's guild into an object of
        // its own, apart from the one in the pool.
        const bool isRequestingGuild = requestingGuild && requestingGuild->guildUID == guild->guildUID;
        // With an application at guild A, A's row offers the cancel button and every other row is
        // shaded. Without one, both flags are false and all rows are open.
        isRequestingOther = requestingGuild && !isRequestingGuild;

        Label_GuildName->SetText(guild->name + Format(" ({0}/{1})", guild->memberCount, guild->Capacity()));
        Label_GuildIntroduce->SetText(guild->introduce);
        Label_GuildIntroduce->SetColor(guild->isPromotionExpire ? ContentsColor::GRAY : ContentsColor::YELLOW);
        Label_Request->SetText(ToText(isFree ? "text_join" : "text_request"));
        sprite_Emblem->SetSprite(Guild::Utility::GetSpriteEmblem(guild->emblemTID));

        // The three marks exclude each other. The guild applied to shows only the cancel mark,
        // whatever its join type is.
        go_JoinType_Free->SetActive(!isRequestingGuild && isFree);
        go_JoinType_Admission->SetActive(!isRequestingGuild && guild->joinType == Guild::JoinType::Admission);
        go_JoinType_Cancel->SetActive(isRequestingGuild);
        button_Request->SetActive(!isRequestingGuild);
        button_RequestCancel->SetActive(isRequestingGuild);
        sprite_Shadow->SetActive(isRequestingOther);
    }

    // Both are called without a check, and an empty std::function throws. AddRow therefore sets
    // them on each row it adds.
    std::function<void(const Row<Guild::Object>&)> onRequest;
    std::function<void()> onRequestCancel;

private:
    void OnRequestClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        // The shade does not switch off the request button, which stays active on the rows of
        // other guilds, so the click is refused here.
        if (isRequestingOther) {
            return Guild::Log::Warning("신청중인 길드가 있어 가입 신청이 불가능한 상태입니다.");
        }
        onRequest(guild);
    }

    void OnRequestCancelClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        onRequestCancel();
    }

    Ref<Text> Label_GuildName;
    Ref<Text> Label_GuildIntroduce;
    Ref<Text> Label_Request;
    Ref<Image> sprite_Emblem;
    Ref<Node> sprite_Shadow;
    Ref<Node> button_Request;
    Ref<Node> button_RequestCancel;
    Ref<Node> go_JoinType_Free;
    Ref<Node> go_JoinType_Admission;
    Ref<Node> go_JoinType_Cancel;

    Row<Guild::Object> guild;
    bool isRequestingOther = false;
};

DESCRIBE(GuildListItemUI) {
    FIELDS(Label_GuildName, Label_GuildIntroduce, Label_Request, sprite_Emblem, sprite_Shadow, button_Request,
           button_RequestCancel, go_JoinType_Free, go_JoinType_Admission, go_JoinType_Cancel);
    HANDLERS(OnRequestClick, OnRequestCancelClick);
}

DESCRIBE(GuildBeginPopup) {
    FIELDS(goPrefab, goRoot, scroll, inputField_Search);
    HANDLERS(OnSubmit_GuildName, OnEndEdit_GuildName, OnSearchResetClick, OnRefreshGuildListClick, OnCreateClick,
             OnGuildRankingClick);
}

Ref<GuildBeginPopup> GuildBeginPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<GuildBeginPopup>();
    popup->Init();
    return popup;
}

void GuildBeginPopup::Init() {
    OnEnter();
    SetStatic();
    // Has to stand before the list's own request, because the call itself queues the one for the
    // time.
    const ResponseDelegate read = ReadAtServerTime(&GuildBeginPopup::ReadPromotions);
    // An answer without its lists shows an empty one.
    NetConnection::NewRequest("get_guild_promotion").SetOnSucceedEvenBare(read).Call();
}

void GuildBeginPopup::SetStatic() {
    inputField_Search->SetCharacterLimit(Guild::Define::MAX_LIMIT_GUILD_NAME);
}

// The two answers share `now`: the first fills it, the second reads it. It lives in a shared_ptr
// because both handlers run after this function has returned. The time's handler touches nothing
// else and needs no WhileAlive; the list's handler calls into the popup and does.
ResponseDelegate GuildBeginPopup::ReadAtServerTime(ListReader read) {
    const auto now = std::make_shared<DateTime>();
    NetConnection::NewRequest("get_server_time")
        .SetOnObject([now](const Response& response) { *now = response.Payload()["server_time"].AsDateTime(); })
        .Call();
    return WhileAlive([this, read, now](const Response& response) { (this->*read)(response.Payload(), *now); });
}

// Both lists go into one pool, so their guilds are sorted and capped together. Entries without a
// guild object are skipped.
void GuildBeginPopup::ReadPromotions(const Json& payload, DateTime now) {
    cachingGuildPool.Clear();
    for (const char* key : {"guild_promotion_list", "guild_recommend_list"}) {
        for (const Json& entry : payload[key].Items()) {
            if (const Json& guild = entry["player_guild_info"]; guild.IsObject()) {
                AddGuild(cachingGuildPool, guild, now);
            }
        }
    }
    // An answer without this object leaves `requestingGuild` as it was.
    if (const Json& requested = payload["request_guild_info"]; requested.IsObject()) {
        requestingGuild = Guild::ReadRankedGuild(requested);
    }
    ShowList(cachingGuildPool);
}

// Uses its own pool, so the promotions survive a search and the refresh button can bring them back
// without a request.
void GuildBeginPopup::ReadSearch(const Json& payload, DateTime now) {
    searchGuildPool.Clear();
    for (const Json& guild : payload["guild_info_list"].Items()) {
        AddGuild(searchGuildPool, guild, now);
    }
    ShowList(searchGuildPool);
}

// Keeps the address of `list` for later redraws by SetItems, so it must be one of the popup's own
// pools and not a temporary.
void GuildBeginPopup::ShowList(Guild::Objects& list) {
    guilds = &list;
    SetItems();
    scroll->ScrollToStart();
}

void GuildBeginPopup::SetItems() {
    listItemUIs.Reset(node, goPrefab, goRoot);
    // A search without a hit shows no rows at all, not even the one of the application.
    if (guilds->Count() == 0) {
        return;
    }
    // Sort comes last so that its rule holds on screen: running promotions before expired ones.
    // Guilds of the same group compare as equal, so the rule says nothing about their order. Both
    // calls work on the pool itself, and each redraw repeats them.
    guilds->Shake();
    guilds->Sort(
        [](const Guild::Object& a, const Guild::Object& b) { return !a.isPromotionExpire && b.isPromotionExpire; });
    if (requestingGuild) {
        AddRow(requestingGuild);
    }
    for (const Row<Guild::Object>& guild : *guilds) {
        // The guild applied to already has the top row, so its entry in the pool is passed over.
        // It may also be missing from the pool, which is why it is drawn separately.
        const bool isShownFirst = requestingGuild && requestingGuild->guildUID == guild->guildUID;
        if (!isShownFirst && listItemUIs.Count() < kMaxRows) {
            AddRow(guild);
        }
    }
}

void GuildBeginPopup::AddRow(const Row<Guild::Object>& guild) {
    const auto row = listItemUIs.Add<GuildListItemUI>();
    row->onRequest = WhileAlive(&GuildBeginPopup::OnRequest);
    row->onRequestCancel = WhileAlive(&GuildBeginPopup::OnRequestCancel);
    row->Refresh(guild, requestingGuild);
}

// The answer goes to two handlers: ApplyJoining stores the account without needing the popup, and
// ShowApplied draws only while the popup lives.
void GuildBeginPopup::OnRequest(const Row<Guild::Object>& guild) {
    NetConnection::NewRequest("request_join_guild")
        .SetParams({{"guild_id", guild->guildUID}, {"desc", guild->introduce}})
        .SetOnObject(ApplyJoining)
        .SetOnObject(WhileAlive(&GuildBeginPopup::ShowApplied))
        .Call();
}

void GuildBeginPopup::ShowApplied(const Response& response) {
    const Json& mail = response.Payload()["guild_mail_info"];
    if (mail.IsNull()) {
        EnterGuild();
        return SimpleNoti::ShowText("text_success_join_guild");
    }
    // Looks in the pool on screen. SetItems must follow, since it hands the application to every
    // row and so shades the others.
    requestingGuild = guilds->Find(mail["guild_id"].AsString());
    SetItems();
    SimpleNoti::ShowText("text_success_request_guild");
}

void GuildBeginPopup::OnRequestCancel() {
    // Its answer holds nothing under its name.
    NetConnection::NewRequest("cancle_join_guild")
        .SetOnSucceedEvenBare(WhileAlive([this] {
            // Cleared before the redraw, which otherwise would put the application back on top and
            // keep the other rows shaded.
            requestingGuild = nullptr;
            SetItems();
        }))
        .Call();
}

// Searches only if OnSubmit_GuildName has run before it. The exchange reads and clears the flag in
// one step, so a later end of editing without Enter does not search again, even if this text is
// refused below.
void GuildBeginPopup::OnEndEdit_GuildName(const std::string& guildName) {
    if (!std::exchange(isSubmitted, false)) {
        return;
    }
    if (guildName.empty()) {
        return SimpleNoti::ShowText("text_input_guild_name");
    }
    // Counts UTF-16 units because bytes would mislead: two Hangul syllables are 2 units but 6
    // bytes in UTF-8, so a byte count would let short names through.
    if (Utf16Length(guildName) < Guild::Define::MIN_LIMIT_GUILD_NAME) {
        return SimpleNoti::ShowText("text_input_guild_name_min_length");
    }
    OnSearchGuildName(guildName);
    inputField_Search->Focus();
    inputField_Search->SetText("");
}

void GuildBeginPopup::OnSearchGuildName(const std::string& guildName) {
    const ResponseDelegate read = ReadAtServerTime(&GuildBeginPopup::ReadSearch);
    // An answer without its list finds nothing.
    NetConnection::NewRequest("search_guild")
        .SetParams({{"guild_name", guildName}})
        .SetOnSucceedEvenBare(read)
        .Call();
}

void GuildBeginPopup::OnSearchResetClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    inputField_Search->Focus();
    inputField_Search->SetText("");
}

void GuildBeginPopup::OnRefreshGuildListClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Sends no request: it switches from the search results back to the promotions already loaded
    // and sorts them anew.
    ShowList(cachingGuildPool);
}

void GuildBeginPopup::OnCreateClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // There is no guild yet whose data could fill the form, hence the nullopt. GuildMainPopup
    // opens the same form with data.
    GuildSettingPopup::Open(GuildSettingPopup::UIType::Create, std::nullopt)->onChange =
        WhileAlive(&GuildBeginPopup::OnCreate);
}

void GuildBeginPopup::OnCreate(const Guild::ChangeData& createData) {
    StartRoutine(CoCreate(createData));
}

// Takes the data by value, because the form's reference need not outlast the wait below.
Routine GuildBeginPopup::CoCreate(Guild::ChangeData createData) {
    co_await FlushPlayEvents();

    // The names cross over here: the form's notice is sent as "desc" and its introduction as
    // "promotion_desc".
    NetConnection::NewRequest("create_guild")
        .SetParams({{"name", createData.name},
                    {"badge", createData.emblemTID},
                    {"desc", createData.notice},
                    {"promotion_desc", createData.introduce},
                    {"join_status", static_cast<int>(createData.joinType)}})
        .SetOnObject(ApplyFounding)
        // The form and the finder close in any case.
        .SetOnSucceedEvenBare(WhileAlive(&GuildBeginPopup::ShowCreated))
        .Call();
}

void GuildBeginPopup::ShowCreated() {
    // The player may have closed the form before the answer came, so it is looked up again and may
    // be none.
    if (const auto form = GuildSettingPopup::Get()) {
        form->Close();
    }
    EnterGuild();
    SimpleNoti::ShowText("text_success_create_guild");
}

// The listener is added before Close, which starts the exit that it waits for. It captures nothing
// of the popup and looks up the scene's UI only when it runs, as that may be gone by then.
void GuildBeginPopup::EnterGuild() {
    Listen(onExitCallBack, [] {
        if (GameSceneUI::Instance()) {
            GameSceneUI::Instance()->OnGuildClick();
        }
    });
    Close();
}

void GuildBeginPopup::OnGuildRankingClick() {
    if (GameSceneUI::Instance()) {
        GameSceneUI::Instance()->OnGuildRankingClick();
    }
}

}  // namespace asteron
