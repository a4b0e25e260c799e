// Whether the client and the server agree on what the player owns.
#include <map>

#include "battle/mode_controller.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "net/sync/ingame_net_manager.h"
#include "server/context.h"
#include "tools/play/backend.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

/// Long enough for a batch to use up its retries.
constexpr float kPatienceSeconds = 120;

// Each name is looked up as a JSON field of the account row, so it must match the field's name
// there. Zero amounts are kept and compared as text like the others.
constexpr const char* kWallet[] = {"gold",    "dia",    "potion_heal",    "equip_coin",    "ample_syringe",
                                   "mileage", "h_coin", "albacoin",       "skein",         "dice",
                                   "exp",     "glove",  "playable_stage", "main_quest_num"};

/// From a thing's name, such as "equip_id 1001", to its numbers.
using Holdings = std::map<std::string, std::string>;

/// Rows go by their table id, since a reward gives the client a row before it knows the server's id for it.
template <class T, class Rows>
void AddRows(Holdings& holdings, Rows& rows, std::string_view tableId) {
    // Zeros and values that are not numbers are left out, so a row with nothing but zeros counts
    // the same as no row at all. A row of chip_id 7 with the numbers a=3 and b=0 gives the entry
    // "chip_id 7" with the text " a=3".
    for (const Row<T>& row : rows.template All<T>()) {
        const Json fields = ToJson(*row);
        std::string numbers;
        for (const auto& [name, value] : fields.Members()) {
            if (value.IsNumber() && value.AsString() != "0") {
                numbers += fmt::format(" {}={}", name, value.AsString());
            }
        }
        if (!numbers.empty()) {
            // Appending rather than assigning keeps rows that share a table id: two rows of one
            // equip_id end up in one text, in the order the store yields them.
            holdings[fmt::format("{} {}", tableId, fields[tableId].AsString())] += numbers;
        }
    }
}

// A template because the client's store and the server's rows go through the same code, which
// gives both sides the same names and the same format.
template <class Rows>
Holdings HoldingsOf(const PlayerInfoData& account, Rows& rows) {
    Holdings holdings;
    const Json fields = ToJson(account);
    for (const char* name : kWallet) {
        holdings[name] = fields[name].AsString();
    }
    // A coupon used up to zero is skipped, so it equals a coupon that the other side does not
    // list.
    for (const auto& coupon : account.coupon) {
        if (coupon.count != 0) {
            holdings["coupon_id " + coupon.coupon_id] = std::to_string(coupon.count);
        }
    }
    AddRows<PlayerCharacterData>(holdings, rows, "data_id");
    AddRows<PlayerChipData>(holdings, rows, "chip_id");
    AddRows<PlayerEquipData>(holdings, rows, "equip_id");
    // Shares the "data_id" names with the heroes' rows above, so these numbers are added behind
    // the hero's own. Both sides must therefore add the tables in the same order.
    AddRows<PlayerCharEquipData>(holdings, rows, "data_id");
    AddRows<PlayerRelicData>(holdings, rows, "relic_id");
    AddRows<PlayerStoneData>(holdings, rows, "stone_id");
    AddRows<PlayerCostumeData>(holdings, rows, "costume_id");
    AddRows<PlayerCharacterCardData>(holdings, rows, "card_id");
    AddRows<PlayerPetData>(holdings, rows, "pet_id");
    AddRows<PlayerPetPieceData>(holdings, rows, "piece_id");
    AddRows<PlayerPetMarbleData>(holdings, rows, "marble_id");
    return holdings;
}

// Returns one line per name that differs, in the order of the names, or an empty text when the
// books agree. Both maps come by value because each is filled up with the names of the other.
std::string Differences(Holdings client, Holdings server) {
    std::string differences;
    // Names that only the server holds get an empty text here, or the loop over the client would
    // pass them by. If only the server has "pet_id 3", it is reported with "[]" for the client.
    for (const auto& [name, unused] : server) {
        client.try_emplace(name);
    }
    for (const auto& [name, held] : client) {
        // Indexing adds an empty text for a name that only the client holds, so that shows up as a
        // difference too.
        if (held != server[name]) {
            differences += fmt::format("\n    {}: the client has [{}], the server [{}]", name, held, server[name]);
        }
    }
    return differences;
}

/// Long enough for the title to lead back into the fight after a restart.
constexpr float kFightPatienceSeconds = 60;

bool IsFightingOnline() {
    return Scenes::Current() == "Game" && !NetConnection::isNeedRestart && !Engine::IsQuitting();
}

/// Only the main fight syncs, so that is where the books can be compared.
bool IsMainFightRunning() {
    const Ref<ModeController> stage = ModeController::Current();
    // The order matters: the stage is asked about its pause only after the scene and the mode have
    // passed.
    return IsFightingOnline() && ModeController::Is(BattleMode::Stage) && !stage->IsBattlePause();
}

/// Why the books cannot be compared now.
std::string Obstacle() {
    // Tests the conditions of IsMainFightRunning one by one and names the first that fails; with
    // the others ruled out, the pause is what remains.
    if (Engine::IsQuitting()) {
        return "the game is quitting";
    }
    if (NetConnection::isNeedRestart) {
        return "the game waits for a restart";
    }
    if (Scenes::Current() != "Game") {
        return fmt::format("the scene is \"{}\", not the fight", Scenes::Current());
    }
    if (!ModeController::Is(BattleMode::Stage)) {
        return fmt::format("the mode is {}, not the main fight", static_cast<int>(ModeController::CurrentMode()));
    }
    return "the fight stays paused";
}

// Also returns when the fight is lost or a restart is due, rather than sitting out the 120
// seconds. A return therefore does not prove that the line is free, and the caller has to look at
// the fight again.
void AwaitFreeLine(Player& player) {
    if (!player.RunUntil([] { return !IngameNetManager::IsSending() || !IsFightingOnline(); }, kPatienceSeconds)) {
        throw Failure("the line does not come free");
    }
}

void AwaitMainFight(Player& player) {
    if (!player.RunUntil(IsMainFightRunning, kFightPatienceSeconds)) {
        throw Failure("nothing to compare: " + Obstacle());
    }
}

void Audit(Player& player, const Line&) {
    player.GetBackend().SetCondition(NetCondition::Ok);
    AwaitMainFight(player);
    AwaitFreeLine(player);
    // Frames ran while the line was awaited, and the fight may have paused or ended in them.
    AwaitMainFight(player);
    const Ref<ModeController> stage = ModeController::Current();
    stage->PauseBattle();  // so that nothing is earned between the sync and the comparison
    IngameNetManager::Sync();
    AwaitFreeLine(player);
    if (!IsFightingOnline()) {
        throw Failure("nothing to compare after the sync: " + Obstacle());
    }
    const Holdings client = HoldingsOf(*PlayerInfo(), ClientStore());
    std::string differences;
    // The server's rows are read inside the edit, where its context is at hand. The result goes
    // out through `differences`, so that the failure is thrown only after the edit has returned.
    player.GetBackend().Server().Edit(PlayerInfo()->pid, [&](server::Context& context) {
        differences = Differences(client, HoldingsOf(context.Info(), context.rows));
    });
    if (!differences.empty()) {
        throw Failure("client and server disagree:" + differences);
    }
    if (stage) {
        stage->ResumeBattle();
    }
}

const Step kAudit("audit",
                  "waits for the main fight, syncs, and fails unless client and server agree on the wallet and all "
                  "belongings",
                  Audit);

}  // namespace
}  // namespace asteron::play
