// The chat's block list and reports, and the rare drops that the sample players announce.

#include <algorithm>

#include "core/schema/rows/equipment.h"
#include "server/feature.h"
#include "server/shared/accounts.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

constexpr TimeSpan kTimeBetweenRareDrops = TimeSpan::FromMinutes(6);

struct RareDrop {
    static constexpr auto kKey = "rare_drop";
    DateTime nextTime;
    int count = 0;
    Json notice;
};
ASTERON_FIELDS(RareDrop, nextTime, count, notice)

std::vector<std::string>& BlockedPlayers(Context& context) {
    return context.State<std::vector<std::string>>("blocked_players");
}

Json GetBlockList(Context& context) {
    return Json::Object({{"player_chat_black", Json::Object({{"black_list", ToJson(BlockedPlayers(context))}})}});
}

/// Only a player of this world, so that the list is no longer than the world and each entry no longer than an id.
void AddOnce(Context& context, std::vector<std::string>& players, const std::string& pid) {
    Require(!pid.empty() && pid != context.pid);
    context.Other(pid);
    if (std::ranges::count(players, pid) == 0) {
        players.push_back(pid);
    }
}

Json Block(Context& context, const Params& prms) {
    AddOnce(context, BlockedPlayers(context), prms.Text("black_pid"));
    return GetBlockList(context);
}

Json Report(Context& context, const Params& prms) {
    AddOnce(context, context.State<std::vector<std::string>>("reported_players"), prms.Text("report_pid"));
    return Json::Object();
}

/// Null when there is no rival or no rare equipment to find.
Json DrawRareDrop(Context& context, int score) {
    std::vector<Context*> rivals = context.Everyone();
    std::erase_if(rivals, [](Context* account) { return !IsRival(*account); });
    const auto equips = context.tables.Where<EquipData>([](const EquipData& row) { return row.grade == "U"; });
    if (rivals.empty() || equips.empty()) {
        return {};
    }
    Context& finder = *rivals[context.random.Range(0, static_cast<int>(rivals.size()))];
    return Json::Object({{"pid", finder.pid},
                         {"nickname", finder.Info().name},
                         {"item_type", "equip"},
                         {"item_value", equips[context.random.Range(0, static_cast<int>(equips.size()))]->id},
                         {"score", score}});
}

/// Every sync repeats the latest drop; the client shows each score once.
void TellRareDrop(Context& context, const Params&, Json& payload) {
    auto& drop = context.Shared<RareDrop>();
    if (context.now >= drop.nextTime) {
        // A new world starts quiet.
        drop.notice = drop.count > 0 ? DrawRareDrop(context, drop.count) : Json();
        drop.nextTime = context.now + kTimeBetweenRareDrops;
        ++drop.count;
    }
    if (!drop.notice.IsNull()) {
        payload["equip_notice_list"].Add(drop.notice);
    }
}

const Feature kChat = Feature()
                          .Action("get_chat_black_player", GetBlockList)
                          .GuardedBy(Unlocked(UnLockType::Stage100008_Chat))
                          .Action("set_chat_black_player", Block)
                          .Action("chat_report_player", Report)
                          .On(Hooks::sync, TellRareDrop);

}  // namespace
}  // namespace asteron::server
