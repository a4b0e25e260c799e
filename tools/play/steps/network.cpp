/*
 * Lets a script decide how the game's requests are answered. `net` sets a condition on the
 * player's backend, while `bare-answer` and `answer-without` put other handlers into the server's
 * registry and keep the original ones in one shared map. `bare-answer off` and the end of a run
 * both restore the registry from that map. The remaining steps wait for a sync, check the number
 * of downloads or change a config value.
 */
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "base/config.h"
#include "base/runs.h"
#include "net/sync/ingame_net_manager.h"
#include "server/feature.h"
#include "tools/play/backend.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

constexpr float kSyncPatienceSeconds = 30;

void SetNet(Player& player, const Line& line) {
    const std::optional<NetCondition> condition = ParseNetCondition(line.At(0).text);
    if (!condition) {
        throw Failure("the network is ok, down, lose-answers, garbage or slow");
    }
    player.GetBackend().SetCondition(*condition);
}

void Sync(Player& player, const Line&) {
    IngameNetManager::Sync();
    // Only the end of sending counts here, not what the answer holds.
    if (!player.RunUntil([] { return !IngameNetManager::IsSending(); }, kSyncPatienceSeconds)) {
        throw Failure("the sync was not answered");
    }
}

/// The server's own handlers of the actions that answer bare for now.
std::map<std::string, server::Registry::Handler>& TakenOver() {
    static std::map<std::string, server::Registry::Handler> handlers;
    return handlers;
}

void AnswerAllInFull() {
    // The exchange empties the shared map first, so a second call has nothing to restore and a
    // later takeover saves the handler afresh.
    for (auto& [action, handler] : std::exchange(TakenOver(), {})) {
        server::Registry::Get().actions.at(action) = std::move(handler);
    }
}

// The comma expression is there to make the call during static initialisation; the flag itself
// carries no meaning.
[[maybe_unused]] const bool kInFullAtRunEnd = (Runs::AtEnd(AnswerAllInFull), true);

// Returns a reference into the registry, so that the callers replace the handler by assigning to
// it.
server::Registry::Handler& ServerAction(const std::string& action) {
    const auto handler = server::Registry::Get().actions.find(action);
    if (handler == server::Registry::Get().actions.end()) {
        throw Failure(fmt::format("the server has no action {}", action));
    }
    return handler->second;
}

void AnswerBare(Player&, const Line& line) {
    const std::string& action = line.At(0).text;
    // Checked before the lookup, as "off" is no action of the server.
    if (action == "off") {
        return AnswerAllInFull();
    }
    server::Registry::Handler& handler = ServerAction(action);
    // Without a second word the answer is a default Json. A word that does not parse, or that
    // parses to an object such as {}, is refused before anything is replaced.
    const std::optional<Json> given =
        line.arguments.size() > 1 ? Json::TryParse(line.At(1).text) : std::optional<Json>(Json());
    if (!given || given->IsObject()) {
        throw Failure(fmt::format("{} is no JSON that stands in place of an object", line.At(1).ToString()));
    }
    // Has to come before the assignment below. try_emplace keeps an entry that is already there,
    // so an action taken over twice still gets back the server's own handler and not the first
    // replacement.
    TakenOver().try_emplace(action, handler);
    handler = [inPlace = *given](server::Context&, const server::Params&) { return inPlace; };
}

void AnswerWithout(Player&, const Line& line) {
    const std::string& action = line.At(0).text;
    server::Registry::Handler& handler = ServerAction(action);
    // Taken from the saved handlers, not from the registry: after a `bare-answer` the action is
    // really done again, and a second `answer-without` leaves out its own key only, not the
    // earlier one too.
    const server::Registry::Handler& own = TakenOver().try_emplace(action, handler).first->second;
    // The lambda holds a copy of the handler, because the map entry it came from is gone once the
    // handlers are restored.
    handler = [own, key = line.At(1).text](server::Context& context, const server::Params& prms) {
        Json answer = own(context, prms);
        answer.Remove(key);
        return answer;
    };
}

void ExpectDownloads(Player& player, const Line& line) {
    if (const int count = player.GetBackend().Downloads(); count != static_cast<int>(line.Number(0))) {
        throw Failure(fmt::format("{} table bundles were downloaded", count));
    }
}

const Step kNet("net CONDITION", "ok, down, lose-answers, garbage or slow, for the requests from now on", SetNet);
const Step kSync("sync", "reports the fight to the server and waits for the answer", Sync);
const Step kBareAnswer("bare-answer ACTION [JSON]",
                       "the server answers ACTION as done, with nothing under its name, or JSON that is no object, and "
                       "does nothing; off ends it",
                       AnswerBare);
const Step kAnswerWithout("answer-without ACTION KEY",
                          "the server does ACTION and answers it without KEY in its object; bare-answer off ends it",
                          AnswerWithout);
const Step kExpectDownloads("expect-downloads COUNT", "the table bundles that this run has fetched", ExpectDownloads);
const Step kConfig("config NAME VALUE", "changes a setting of content/config.json, such as platform_status",
                   [](Player&, const Line& line) { Config::Set(line.At(0).text, line.At(1).text); });

}  // namespace
}  // namespace asteron::play
