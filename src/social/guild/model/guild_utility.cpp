/*
 * Turns the raw values of guild records into what the screens show: limits, texts and sprites.
 * Limits come from the table row of the guild's level, and emblems fall back to a default when
 * their row is missing. OnErrorGuildBuff goes further and changes the data of the open guild
 * screen.
 */
#include "social/guild/model/guild_utility.h"

#include "base/strings.h"
#include "core/schema/rows/guild.h"
#include "net/sync/ingame_net_manager.h"
#include "social/guild/main/guild_main_popup.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/portraits.h"

namespace asteron::Guild::Utility {
namespace {

/// A member who acted this recently counts as online.
constexpr TimeSpan kOnlineSpan = TimeSpan::FromMinutes(10);

template <class T>
Row<T> FirstRow() {
    // The condition accepts any row, so the search ends at the first.
    return FindRowIf<T>([](const T&) { return true; });
}

}  // namespace

int GetCapacity(const Object& guild) {
    const auto row = GetLevelRow(guild.level);
    return row ? row->max_member_count : 1;
}

int GetMaxWithrowCount(const Object& guild) {
    const auto row = GetLevelRow(guild.level);
    return row ? row->max_withrow_count : 1;
}

Row<GuildBuffShopData> GetBuffProduct() {
    return FirstRow<GuildBuffShopData>();
}

std::string GetStringMemberGrade(MemberGrade memberGrade) {
    switch (memberGrade) {
        case MemberGrade::Master:
            return ToText("text_guild_master");
        case MemberGrade::SubMaster:
            return "부길드마스터";
        default:
            return {};
    }
}

// The spans are tested from short to long, and each limit belongs to the shorter text: exactly 10
// minutes is still online, and exactly 60 reads as 60 minutes. Fractions are cut off, so 90
// minutes reads as 1 hour. A time ahead of the server's clock gives a negative span and counts as
// online.
std::string GetStringLastLogin(DateTime last_api_datetime) {
    const TimeSpan away = IngameNetManager::currentNetDateTime - last_api_datetime;
    if (away <= kOnlineSpan) {
        return "접속중";
    }
    if (away <= TimeSpan::FromHours(1)) {
        return Format("{0}분 전", static_cast<int>(away.TotalMinutes()));
    }
    if (away <= TimeSpan::FromDays(1)) {
        return Format("{0}시간 전", static_cast<int>(away.TotalHours()));
    }
    return Format("{0}일 전", away.Days());
}

Sprite GetSpriteEmblem(std::string_view emblemTID) {
    // An unknown id finds no row, which the other overload replaces with the default.
    return GetSpriteEmblem(FindRow<GuildEmblemData>(emblemTID));
}

Sprite GetSpriteEmblem(Row<GuildEmblemData> data) {
    if (!data) {
        data = FirstRow<GuildEmblemData>();
    }
    return AtlasContainer::GetSprite(E::AtlasType::GuildUI, data ? data->sprite_name : "");
}

Sprite GetSpritePortrait(const Member& member) {
    return GetSpritePortrait(member.mascot_id);
}

Sprite GetSpritePortrait(std::string_view mascot_id) {
    return PortraitOf(mascot_id);
}

void OnErrorGuildBuff(std::string_view status) {
    // The text key is built from the status: "SOME_STATUS" would look up "noti_some_status".
    SimpleNoti::ShowText("noti_" + ToLower(status));
    if (const auto popup = PopupContainer::GetActivatedPopup().As<GuildMainPopup>()) {
        // Taken by reference, so that the screen's own list is emptied, and before Refresh, which
        // redraws the section. The optional keeps an empty list instead of becoming none.
        if (auto& buffs = popup->dataManager->buffs) {
            buffs->Clear();
        }
        popup->Refresh(RefreshID::Buff);
    }
}

}  // namespace asteron::Guild::Utility
