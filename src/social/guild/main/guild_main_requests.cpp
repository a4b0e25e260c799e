// What a member earns and spends for the guild, and the master's settings.

#include "app/game/game_manager.h"
#include "battle/buffs/ingame_buff_manager.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/guild.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "social/guild/attendance/guild_attend_popup.h"
#include "social/guild/main/guild_main_popup.h"
#include "social/guild/main/guild_main_views.h"
#include "social/guild/model/guild_utility.h"
#include "social/guild/settings/guild_setting_popup.h"
#include "stage/select/move_stage.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

using Guild::RefreshID;
using Drops = std::vector<S::DropStruct>;

// Null when there is no buff manager, so both callers test the result before they touch the badge.
Ref<IngameBuffManager::GuildBuff> HudGuildBuff() {
    return IngameBuffManager::instance ? IngameBuffManager::instance->guildBuff : nullptr;
}

/// The account row comes last, since it already counts the guild points among the rewards.
void ApplyRewards(const Response& response) {
    // The rewards are added first and the account row is stored over them. With 100 guild points
    // and a reward of 20, the sum is 120 and the row says 120 as well; the other way round the 20
    // would count twice. An answer without a list of rewards still stores its row.
    if (const Json& rewards = response.Payload()["rewards"]; rewards.IsArray()) {
        CommonUtil::GetDrops(FromJson<Drops>(rewards));
    }
    Guild::StoreAccount(response.Payload()["player_account_info"]);
    GameManager::RefreshWealth();
}

// Draws only. Both requests that end here have registered ApplyRewards for the booking, so nothing
// may be added to the wallet again.
void ShowRewardsOf(const Json& payload, std::string_view titleId) {
    if (const Json& rewards = payload["rewards"]; rewards.IsArray()) {
        ShowRewards(FromJson<Drops>(rewards))->SetTextTitle(ToText(titleId));
    }
}

// Registered without WhileOpen, because the buff belongs to the player and not to the screen. An
// answer without an account row leaves the current list alone.
void ApplyGuildBuff(const Response& response) {
    const Json& account = response.Payload()["player_account_info"];
    if (account.IsNull()) {
        return;
    }
    // The list is rebuilt instead of extended, so a buff that the server no longer names drops
    // out. The badge is told to check the time only once the new list is complete.
    PlayerInfo()->buff_time_item.clear();
    for (const Json& item : account["buff_time_item"].Items()) {
        PlayerInfo()->buff_time_item.push_back(FromJson<PlayerInfoData::BuffData>(item));
    }
    if (const auto badge = HudGuildBuff()) {
        badge->SetCheckBuffTime(IngameNetManager::currentNetDateTime);
    }
}

/// The buff works through the server's list of enemies, so the fight starts over with a new one, even when the screen
/// has closed meanwhile.
void ReloadGameScene(const Ref<GuildMainPopup>& popup) {
    MoveStage(PlayerInfo()->playing_stage, PlayerInfo()->playing_wave, popup);
}

}  // namespace

// Relies on the quest view, whose last refresh chose the target and compared its progress with the
// goal. Without a target the click does nothing.
void GuildMainPopup::OnClearQuest() {
    if (!guild_QuestUI->targetQuest) {
        return;
    }
    if (!guild_QuestUI->isEnough) {
        return SimpleNoti::ShowText("text_check_quest_condition");
    }
    StartRoutine(CoClearQuest(guild_QuestUI->targetQuest->quest_id));
}

// The id is taken by value, like the arguments of the other routines here: the routine is
// suspended while it waits for the flush, and a reference could dangle by the time it goes on.
Routine GuildMainPopup::CoClearQuest(std::string quest_id) {
    co_await FlushPlayEvents();

    // Booking and drawing are separate handlers. The first runs whether or not the screen is still
    // open, so a player who closes it while waiting keeps the reward; the second needs the open
    // screen and its data.
    NetConnection::NewRequest("clear_guild_quest")
        .SetParams({{"qeust_id", quest_id}})
        .SetOnObject(ApplyRewards)
        .SetOnObject(WhileOpen([this](const Json& payload) { ShowClearedQuest(payload); }))
        .Call();
}

void GuildMainPopup::ShowClearedQuest(const Json& payload) {
    ShowRewardsOf(payload, "길드원 토벌 퀘스트 보상");
    if (const Json& state = payload["player_guild_quest_info"]; state.IsObject() && dataManager->quests) {
        // The row in the list is overwritten in place, so the refresh below sees its new state.
        // With quests 1 to 3 and the second just marked as rewarded, the third becomes the target.
        // An id that the list does not hold changes nothing.
        if (const auto quest = dataManager->quests->Find(state["id"].AsString())) {
            *quest = Guild::ReadQuest(state);
        }
    }
    UpdateGuild(payload);
    Refresh(RefreshID::Quest);
    Refresh(RefreshID::Information);
}

// Replaces the whole storage. An item that the array leaves out is gone, while an answer without
// the array keeps the old storage.
void GuildMainPopup::UpdateStorage(const Json& payload) {
    if (const Json& storage = payload["guild_item_storege_info"]; storage.IsArray()) {
        dataManager->buffs = Guild::ReadStorage(storage);
    }
}

void GuildMainPopup::OnBuyGuildItem() {
    if (const auto product = Guild::Utility::GetBuffProduct()) {
        StartRoutine(CoBuyGuildItem(product->Key, 1));
    }
}

Routine GuildMainPopup::CoBuyGuildItem(std::string item_id, int item_amount) {
    co_await FlushPlayEvents();

    NetConnection::NewRequest("buy_guild_item")
        .SetParams({{"item_id", item_id}, {"item_amount", item_amount}})
        .SetOnObject(WhileOpen([this](const Json& payload) {
            // Storage and guild are brought up to date before the refreshes, which draw from
            // dataManager and not from the answer.
            UpdateStorage(payload);
            UpdateGuild(payload);
            SimpleNoti::ShowText("text_noti_buy_guild_buff");
            Refresh(RefreshID::Information);
            Refresh(RefreshID::Buff);
            GameManager::RefreshWealth();
        }))
        .Call();
}

void GuildMainPopup::OnShareGuildItem() {
    const auto product = Guild::Utility::GetBuffProduct();
    if (!product) {
        return;
    }
    // A second buff is refused here before anything is sent. Without a badge this check is passed
    // over and the request goes out.
    if (const auto badge = HudGuildBuff(); badge && badge->IsActiveGuildBuff()) {
        return SimpleNoti::ShowText("text_noti_not_finish_guild_buff");
    }
    StartRoutine(CoShareGuildItem(product->Key));
}

Routine GuildMainPopup::CoShareGuildItem(std::string item_id) {
    co_await FlushPlayEvents();

    // The handlers differ in what they depend on: the buff list is updated in any case, the
    // drawing needs the open screen, and the last one captures its own Ref to the popup instead of
    // going through WhileOpen.
    NetConnection::NewRequest("share_guild_item")
        .SetParams({{"item_id", item_id}})
        .SetOnObject(ApplyGuildBuff)
        .SetOnObject(WhileOpen([this](const Json& payload) { ShowSharedItem(payload); }))
        .SetOnObject([popup = Ref<GuildMainPopup>(this)](const Response&) { ReloadGameScene(popup); })
        .Call();
}

void GuildMainPopup::ShowSharedItem(const Json& payload) {
    UpdateStorage(payload);
    SimpleNoti::ShowText("text_noti_use_guild_buff");
    // Set by hand, as this handler reads no membership from the answer. It has to come before the
    // refresh, which hides the use button on this flag even when stock is left.
    Membership().use_guild_item = true;
    Refresh(RefreshID::Buff);
    GameManager::RefreshWealth();
}

void GuildMainPopup::OnAttendanceGuild(int lotto_index) {
    // The flag must be true for the request to go out; false ends here with the notice.
    // ShowAttendance sets it in the same sense.
    if (!Membership().already_attendance) {
        return SimpleNoti::ShowText("text_attend_already");
    }
    StartRoutine(CoAttendanceGuild(lotto_index));
}

Routine GuildMainPopup::CoAttendanceGuild(int lotto_index) {
    co_await FlushPlayEvents();

    NetConnection::NewRequest("attendance_guild")
        .SetParams({{"lotto_index", lotto_index}})
        .SetOnObject(ApplyRewards)
        .SetOnObject(WhileOpen([this, lotto_index](const Json& payload) { ShowAttendance(payload, lotto_index); }))
        .Call();
}

void GuildMainPopup::ShowAttendance(const Json& payload, int lotto_index) {
    // Whoever finds the cell taken by another member may pick again.
    const bool wasTaken = payload["already_other"].AsBool();
    const bool isLotto = payload["is_lotto"].AsBool();
    // A taken cell makes the flag true whatever the answer says about attendance. With false from
    // the server and a taken cell the result here is true; with false and a free cell it is false.
    Membership().already_attendance = payload["already_attendance"].AsBool() || wasTaken;
    if (wasTaken) {
        SimpleNoti::ShowText("text_guild_already_other");
    }
    if (isLotto) {
        SimpleNoti::ShowText("text_guild_attend_lucky_reward");
    }
    if (const Json& guild = payload["guild_info"]; guild.IsObject()) {
        Guild::ReadGuild(guild, MyGuild());
    }
    ShowRewardsOf(payload, "text_attend_reward");
    if (const Json& membership = payload["player_guild_info"]; membership.IsObject()) {
        Guild::ReadMembership(membership, Membership());
    }
    if (const auto board = GuildAttendPopup::Get()) {
        // The board gets the new data before an effect starts on the cell. A cell taken by someone
        // else brings the redraw but no effect.
        board->Init(dataManager);
        if (!wasTaken && isLotto) {
            isRefreshMail = true;
            board->OnActLottoEffect(lotto_index);
        } else if (!wasTaken) {
            board->OnActNormalEffect(lotto_index);
        }
    }
    Refresh(RefreshID::Attendance);
    Refresh(RefreshID::Information);
}

void GuildMainPopup::OnManageGuild(const Guild::ChangeData& data) {
    StartRoutine(CoManageGuild(data));
}

Routine GuildMainPopup::CoManageGuild(Guild::ChangeData data) {
    co_await FlushPlayEvents();

    // The join type travels as the number of its enum entry, so renumbering the entries would
    // change what the server receives.
    const Json info = Json::Object({{"badge", data.emblemTID},
                                    {"desc", data.notice},
                                    {"promotion_desc", data.introduce},
                                    {"join_status", static_cast<int>(data.joinType)}});
    // Reading the guild needs a payload and closing the form does not, hence the two kinds of
    // handler. The guild is read first, so that the last refresh shows the saved settings.
    NetConnection::NewRequest("set_guild_info")
        .SetParams({{"info_dict", info}})
        .SetOnObject(WhileOpen([this](const Json& payload) { UpdateGuild(payload); }))
        // The form closes in every case, so that the player does not save twice.
        .SetOnSucceedEvenBare(WhileOpen([this](const Json&) {
            if (const auto form = GuildSettingPopup::Get()) {
                form->Close();
            }
            SimpleNoti::ShowText("text_success_setting_guild");
            Refresh(RefreshID::Information);
        }))
        .Call();
}

void GuildMainPopup::OnSetGuildPromotion() {
    // Nothing here waits for the time or handles its answer; the promotion request is issued right
    // behind it.
    NetConnection::NewRequest("get_server_time").Call();
    NetConnection::NewRequest("set_guild_promotion")
        .SetOnObject(WhileOpen([this](const Json& payload) { UpdateGuild(payload); }))
        // The form shows the promotion as the guild has it in every case, so that the player does not pay twice.
        .SetOnSucceedEvenBare(WhileOpen([this](const Json&) {
            Refresh(RefreshID::Information);
            if (const auto form = GuildSettingPopup::Get()) {
                // The guild records whether the promotion has expired, while the form is told
                // whether it is running, hence the negation. After a bare answer this is the state
                // the guild had before.
                form->OnChangePromotion(!MyGuild().isPromotionExpire);
            }
            SimpleNoti::ShowText("text_success_set_promotion");
        }))
        .Call();
}

}  // namespace asteron
