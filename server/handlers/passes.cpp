// The passes: their goals, the daily reset, the paid track and the drops of the special event.

#include <algorithm>

#include "base/strings.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/mail.h"
#include "server/shared/shop.h"

namespace asteron::server {
namespace {

/// What the three tables of passes have in common.
struct PassRules {
    std::string key;
    std::string passType;
    std::string mailTextId;
    bool isDaily = false;
    /// Only what the player does after the pass began counts.
    bool startsFromZero = false;
    int priority = 0;
    DateTime end = DateTime::MaxValue().Date();
};

struct PassState {
    std::string id;
    std::string event_id;
    bool is_paid = false;
    bool is_refresh = false;
    std::vector<std::string> reward_list;
    std::vector<std::string> paid_reward_list;
    /// What the goal's counter read when the pass began; it is added to every goal.
    BigInteger shift;
    DateTime startDay;
};
ASTERON_FIELDS(PassState, id, event_id, is_paid, is_refresh, reward_list, paid_reward_list, shift, startDay)

std::vector<PassState>& States(Context& context) {
    return context.State<std::vector<PassState>>("passes");
}

std::vector<Row<PassEventRewardData>> StepsOf(Context& context, const std::string& passKey) {
    return context.tables.Where<PassEventRewardData>([&](const auto& step) { return step.event_id == passKey; });
}

BigInteger Points(Context& context, const PassRules& pass, const PassEventRewardData& step) {
    if (pass.passType != "COLLECT_EVENT") {
        return GoalValue(context, ParseEnum<E::GoalType>(step.goal_type), step.goal_value);
    }
    BigInteger points;
    Hooks::collectPassPoints(context, step, points);
    return points;
}

void Restart(Context& context, const PassRules& pass, PassState& state) {
    const auto steps = StepsOf(context, pass.key);
    state.shift = pass.startsFromZero && !steps.empty() ? Points(context, pass, *steps.front()) : BigInteger();
    state.startDay = context.now.Date();
    state.is_refresh = false;
    state.reward_list.clear();
    state.paid_reward_list.clear();
}

/// A pass begins for an account when it is first asked about.
PassState& StateOf(Context& context, const PassRules& pass) {
    auto& states = States(context);
    if (const auto known = std::ranges::find(states, pass.key, &PassState::event_id); known != states.end()) {
        return *known;
    }
    PassState& state = states.emplace_back(PassState{.id = context.NewId(), .event_id = pass.key});
    Restart(context, pass, state);
    return state;
}

PassRules RulesOf(Context& context, const PassEventInfoData& row) {
    PassRules pass{row.key, "NORMAL", row.mail_desc_text_id, row.type == "DAILY", !row.is_accumulate, row.priority};
    pass.end = row.individual_day.empty() ? row.EndTime()
                                          : StateOf(context, pass).startDay.AddDays(ParseInt(row.individual_day));
    return pass;
}

/// The passes that have begun, the ended ones too.
std::vector<PassRules> StartedPasses(Context& context) {
    std::vector<PassRules> passes;
    for (const auto& row : context.tables.All<PassEventInfoData>()) {
        if (EventTime(row->start_time) <= context.now) {
            passes.push_back(RulesOf(context, *row));
        }
    }
    for (const auto& row : context.tables.All<PassSpecialEventInfoData>()) {
        if (const bool isDaily = row->type == "DAILY"; row->StartTime() <= context.now) {
            passes.push_back({row->key, "SPECIAL", row->mail_desc_text_id, isDaily, isDaily, 0, row->OverTime()});
        }
    }
    for (const auto& row : context.tables.All<PassCollectEventInfoData>()) {
        const bool isDaily = row->type == "DAILY";
        passes.push_back({row->key, "COLLECT_EVENT", row->mail_desc_text_id, isDaily, isDaily});
    }
    return passes;
}

/// The passes whose rewards can be claimed now.
std::vector<PassRules> OpenPasses(Context& context) {
    std::vector<PassRules> passes = StartedPasses(context);
    std::erase_if(passes, [&](const PassRules& pass) { return pass.end <= context.now; });
    return passes;
}

PassRules RequireOpenPass(Context& context, const std::string& key) {
    const auto passes = OpenPasses(context);
    const auto pass = std::ranges::find(passes, key, &PassRules::key);
    Require(pass != passes.end(), "ERROR_NO_EVENT");
    return *pass;
}

Json RecordOf(Context& context, const PassRules& pass) {
    const PassState& state = StateOf(context, pass);
    Json conditions = Json::Object();
    for (const auto& step : StepsOf(context, pass.key)) {
        conditions[step->key] = Json::Object({{"goal_type", step->goal_type},
                                              {"goal_value", step->goal_value},
                                              {"goal_amount", (step->goal_amount + state.shift).ToString()}});
    }
    return Json::Object({{"id", state.id},
                         {"event_id", pass.key},
                         {"priority", pass.priority},
                         {"is_paid", state.is_paid},
                         {"is_refresh", state.is_refresh},
                         {"reward_list", Json::Array(state.reward_list)},
                         {"paid_reward_list", Json::Array(state.paid_reward_list)},
                         {"end_datetime", pass.end},
                         {"condition_info", conditions}});
}

std::vector<Row<PassEventRewardData>> ReachedSteps(Context& context, const PassRules& pass) {
    const BigInteger shift = StateOf(context, pass).shift;
    auto steps = StepsOf(context, pass.key);
    std::erase_if(steps, [&](const auto& step) { return Points(context, pass, *step) < step->goal_amount + shift; });
    return steps;
}

/// Adds what is not yet received to `due`, where equal items share one entry and so one mail.
void Collect(const std::string& stepKey, const std::vector<S::ItemStruct>& rewards, std::vector<std::string>& received,
             std::vector<S::ItemStruct>& due) {
    if (std::ranges::count(received, stepKey) > 0) {
        return;
    }
    received.push_back(stepKey);
    for (const S::ItemStruct& reward : rewards) {
        const auto same = std::ranges::find_if(due, [&](const S::ItemStruct& item) {
            return item.item_type == reward.item_type && item.item_value == reward.item_value;
        });
        if (same == due.end()) {
            due.push_back(reward);
        } else {
            same->item_amount += reward.item_amount;
        }
    }
}

/// A daily pass that waits for its reset first pays what is left; the claim after that restarts it. A claim
/// with nothing due is no error: the client sends one whenever a step is reached, and would restart on a refusal.
Json ClaimAll(Context& context, const Params& prms) {
    const PassRules pass = RequireOpenPass(context, prms.Text("event_id"));
    Require(pass.passType == prms.Text("pass_type"), "ERROR_NO_EVENT");
    const auto reached = ReachedSteps(context, pass);
    PassState& state = StateOf(context, pass);
    std::vector<S::ItemStruct> due;
    for (const auto& step : reached) {
        Collect(step->key, step->reward_json, state.reward_list, due);
        if (state.is_paid) {
            Collect(step->key, step->paid_reward_json, state.paid_reward_list, due);
        }
    }
    for (const S::ItemStruct& item : due) {
        SendMail(context, pass.mailTextId, item);
    }
    if (due.empty() && state.is_refresh) {
        Restart(context, pass, state);
    }
    return Json::Object({{"player_event_info", RecordOf(context, pass)}});
}

/// A daily pass with a reached step waits for the player, so that no earned reward is lost overnight.
void TurnDailyPasses(Context& context) {
    for (const PassRules& pass : OpenPasses(context)) {
        PassState& state = StateOf(context, pass);
        if (!pass.isDaily || state.startDay >= context.now.Date()) {
            continue;
        }
        if (ReachedSteps(context, pass).empty()) {
            Restart(context, pass, state);
        } else {
            state.is_refresh = true;
        }
    }
}

Drops OpenPaidTrack(Context& context, const std::string& passKey, const BigInteger&) {
    PassState& state = StateOf(context, RequireOpenPass(context, passKey));
    Require(!std::exchange(state.is_paid, true), "ERROR_SHOP_PRODUCT_LIMIT");
    return {};
}

void AddEventDrop(Context& context, S::NetMonsterStruct& enemy) {
    const auto event = context.tables.FindIf<PassSpecialEventInfoData>(
        [&](const auto& row) { return row.StartTime() <= context.now && context.now < row.EndTime(); });
    if (event) {
        enemy.drop_pass_item = {E::ItemType::ITEM_PASS_DROP, event->key,
                                context.random.Range(0, event->drop_range_max + 1)};
    }
}

Json GetPasses(Context& context) {
    return Json::Object({{"player_event_info_list", PassRecords(context)}});
}

const Feature kPasses = Feature()
                            .Action("get_playerpassinfo", GetPasses)
                            .Action("recieve_pass_reward_all", ClaimAll)
                            .Grants(E::ItemType::pass_item, OpenPaidTrack)
                            .On(Hooks::newDay, TurnDailyPasses)
                            .On(Hooks::enemyListed, AddEventDrop);

}  // namespace

bool IsPassOpen(Context& context, const std::string& passKey) {
    return std::ranges::count(OpenPasses(context), passKey, &PassRules::key) > 0;
}

// The player paid while the pass ran, for what its paid track gives: handed over at once, the track would have let them
// claim the paid rewards of the steps reached. Those are sent, and nothing in place of the steps that are not.
void PayEndedPaidTrack(Context& context, const std::string& passKey) {
    const auto passes = StartedPasses(context);
    const auto pass = std::ranges::find(passes, passKey, &PassRules::key);
    if (pass == passes.end()) {
        return;
    }
    PassState& state = StateOf(context, *pass);
    state.is_paid = true;
    std::vector<S::ItemStruct> due;
    for (const auto& step : ReachedSteps(context, *pass)) {
        Collect(step->key, step->paid_reward_json, state.paid_reward_list, due);
    }
    for (const S::ItemStruct& item : due) {
        SendMail(context, pass->mailTextId, item);
    }
}

Json PassRecords(Context& context) {
    Json records = Json::Array();
    for (const PassRules& pass : OpenPasses(context)) {
        records.Add(RecordOf(context, pass));
    }
    return records;
}

}  // namespace asteron::server
