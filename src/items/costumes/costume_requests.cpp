// The costume tab's requests. An answer without its payload changes nothing.

#include "battle/team/character_manager.h"
#include "battle/team/team_profile.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/items.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "items/costumes/costume_tab_view.h"
#include "items/counting/player_counting_manager.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

/// Hands the payload of an answer to `take`. Every handler of the tab goes on `SetOnObject`, its redraws too, so that
/// an answer without its object is ignored whole and leaves a spinning reel spinning.
ResponseDelegate WithPayload(std::function<void(const Json&)> take) {
    return [take = std::move(take)](const Response& answer) { take(answer.Payload()); };
}

// `costume_id` names the row in the costume table, whereas `id` is that of the player's own row. A
// costume that the table lacks gives an empty name.
std::string NameOf(const PlayerCostumeData& owned) {
    const auto costume = FindRow<Costume>(owned.costume_id);
    return costume ? ToText(costume->name_text_id) : std::string();
}

// The amount comes as text and is parsed to a BigInteger; if it does not parse, the wallet keeps
// its old value.
void TakeSkein(const Json& payload) {
    if (const auto skein = BigInteger::TryParse(payload["player_account_info"]["skein"].AsString())) {
        PlayerInfo()->skein = *skein;
    }
}

/// The stored row stays the same object, since the cards hold it.
void TakeCostume(const Json& payload, bool hasNewOption) {
    const auto grown = FromJson<std::optional<PlayerCostumeData>>(payload["player_costume_info"]);
    // Looked up by the id of the player's own row. An answer for a row that is not stored changes
    // nothing and adds no row.
    const auto stored = grown ? FindRow<PlayerCostumeData>(grown->id) : Row<PlayerCostumeData>();
    if (!stored) {
        return;
    }
    stored->costume_id = grown->costume_id;
    stored->char_name = grown->char_name;
    stored->level = grown->level;
    // Only a roll may change the option; the answer to a level-up leaves growth_id as it was.
    if (hasNewOption) {
        stored->growth_id = grown->growth_id;
    }
}

// Needs a hero row in `costume`; CostumeTabView::OnEquip turns away a state without one.
void TakeWorn(const Json& payload, const CostumeState& costume) {
    if (const Json& hero = payload["char_info"]; !hero.IsNull()) {
        GetRow<PlayerCharacterData>(costume.pCharData->id)->costume_id = FromJson<PlayerCharacterData>(hero).costume_id;
        // The hero's row is updated even when no CharacterManager exists; just the change of looks
        // and the message about the player are left out then. ChangeCostume takes the id from the
        // costume table, not the owned row's id that the hero's row stores.
        if (CharacterManager::instance) {
            CharacterManager::instance->ChangeCostume(costume.selCostumeData->id);
            SendPlayerSimpleInfo(GetPlayerSimpleInfo());
        }
    }
    SimpleNoti::Show("<color=yellow>" + NameOf(*costume.pCostumeData) + "</color> 장착");
}

// `count` is the number asked for and serves only the notice; the level itself comes from the
// answer.
void TakeLevels(const Json& payload, const PlayerCostumeData& costume, int count) {
    TakeCostume(payload, /*hasNewOption=*/false);
    TakeSkein(payload);
    if (const Json& dia = payload["player_account_info"]["dia"]; !dia.IsNull()) {
        PlayerInfo()->dia = dia.AsInt();
    }
    // Raised after both skein and dia are written, so that whoever answers it reads the new
    // amounts.
    Ui::Events().wealthRefreshWanted();
    SimpleNoti::Show(Format("<color=yellow>{0}</color> {1}레벨업 성공", NameOf(costume), count));
}

void TakeOption(const Json& payload, const PlayerCostumeData& costume) {
    TakeCostume(payload, /*hasNewOption=*/true);
    TakeSkein(payload);
    SimpleNoti::ShowText("text_success_costume_growth", NameOf(costume));
}

// `is_skein` is the flag that CostumeTabView::Enter tests; once it is true, the guide no longer
// opens with the tab.
void TakeTutorial(const Json& payload) {
    if (const Json& account = payload["player_account_info"]; !account["skein"].IsNull()) {
        TakeSkein(payload);
        PlayerInfo()->is_skein = account["is_skein"].AsBool();
    }
}

void TakeExchange(const Json& payload) {
    // The server names how many kills it used up, and that number goes to the counter, not one
    // worked out here.
    if (const auto kills = BigInteger::TryParse(payload["use_kill_count_for_skein"].AsString())) {
        PlayerCountingManager::UseCount(CountingType::KILL_ENEMY_FOR_SKEIN, *kills);
    }
    TakeSkein(payload);
    if (!payload["rewards"].IsNull()) {
        const auto rewards = FromJson<std::vector<S::DropStruct>>(payload["rewards"]);
        // Only the first reward is named in the notice; an empty list falls back to a default
        // BigInteger.
        SimpleNoti::Show(
            Format("실타래 {0}개 교환 성공!!", rewards.empty() ? BigInteger() : rewards.front().reward_amount));
    }
}

}  // namespace

// Takes the state by value, since the card that passed it may be filled with another costume while
// this routine waits. TakeWorn is listed before the redraw because IsEquip reads the costume_id
// that it writes. It does not use the tab, so the rows are brought up to date even if the tab is
// gone by then.
Routine CostumeTabView::CoEquip(CostumeState costume) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("set_player_costume")
        .SetParams({{"char_id", costume.pCharData->id}, {"costume_id", costume.pCostumeData->id}})
        .SetOnObject(WithPayload([costume](const Json& payload) { TakeWorn(payload, costume); }))
        .SetOnObject(WithPayload(WhileAlive(&CostumeTabView::RefreshUI)))
        .CoCall();
}

// `count` was fixed at the tap and is used for both the request and the notice. The row is written
// first; then RefreshCards has the cards look up their states again, and RefreshUI renews the
// totals.
Routine CostumeTabView::CoLevelUp(Row<PlayerCostumeData> costume, int count) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("costume_level_up")
        .SetParams({{"costume_id", costume->id}, {"count", count}})
        .SetOnObject(WithPayload([costume, count](const Json& payload) { TakeLevels(payload, *costume, count); }))
        .SetOnObject(WithPayload(WhileAlive(&CostumeTabView::RefreshCards)))
        .SetOnObject(WithPayload(WhileAlive(&CostumeTabView::RefreshUI)))
        .CoCall();
}

// On success the cards are not refreshed, because Apply would cut the spin short; StopReel lets
// the reel come to rest on the option that TakeOption has just stored. On a fault RefreshCards
// does end the spin, and the reel shows the option that the costume still has.
Routine CostumeTabView::CoChangeSlot(CostumeState costume) {
    const Row<PlayerCostumeData> owned = costume.pCostumeData;
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("change_costume_option")
        .SetParams({{"costume_id", owned->id}})
        .SetOnObject(WithPayload([owned](const Json& payload) { TakeOption(payload, *owned); }))
        .SetOnObject(WithPayload(WhileAlive([this, owned] { StopReel(owned->id); })))
        .SetOnObject(WithPayload(WhileAlive(&CostumeTabView::RefreshUI)))
        .SetOnFault(WhileAlive(&CostumeTabView::RefreshCards))
        .CoCall();
}

Routine CostumeTabView::CoTutorial() {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("tuto_costume")
        .SetOnObject(WithPayload(TakeTutorial))
        .SetOnObject(WithPayload(WhileAlive(&CostumeTabView::RefreshUI)))
        .CoCall();
}

// Sends no amount: the kills used, the new skein total and the rewards are all read from the
// answer.
Routine CostumeTabView::CoChangeSkein() {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("change_skein")
        .SetOnObject(WithPayload(TakeExchange))
        .SetOnObject(WithPayload(WhileAlive(&CostumeTabView::RefreshUI)))
        .CoCall();
}

}  // namespace asteron
