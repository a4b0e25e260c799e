/*
 * Turns key presses into the steps of a load test: one key makes the bots as child nodes, another
 * gives them their indexes and sets them going. The bots then run by themselves as the engine's
 * frames pass. Report adds up their counters at the end, so it has to be called while the bots
 * still exist.
 */
#include "tools/load-test/bot_test_manager.h"

#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "net/platform_service/https_object.h"
#include "tools/load-test/sync_bot.h"

namespace asteron {
namespace {

constexpr int kFirstBotIndex = 1002;

void TryPlatformService() {
    Zum::VqHttpsObject::Instance()->Post("test", "{}", [](int id, const std::optional<std::string>& answer) {
        if (answer) {
            Log::Info("The platform service answered {}", answer->c_str());
            return;
        }
        const auto error = Zum::VqHttpsObject::Instance()->GetError(id);
        Log::Warning("The platform service failed: {}", error ? error->msg : "its envelope was rejected");
    });
}

}  // namespace

void BotTestManager::Awake() {
    instance = this;
    certPubKey = CertPublicKey::Pinned();
}

void BotTestManager::OnKey(char key) {
    // The exchange runs only when the key matches and yields the old flag, so the first press
    // passes and later ones do nothing.
    if (key == 'C' && !std::exchange(isInit, true)) {
        Log::Info("Init Start");
        InitBot();
    } else if (key == 'S' && !std::exchange(isStart, true)) {
        Log::Info("Test Start");
        StartBot();
    } else if (key == 'D') {
        TryPlatformService();
    }
}

void BotTestManager::InitBot() {
    for (int made = 0; made < botCount; ++made) {
        botList.push_back(Node::Create("SyncBot", node)->AddComponent<SyncBot>());
    }
}

void BotTestManager::StartBot() {
    int index = kFirstBotIndex;
    // Three bots become 1002, 1003 and 1004. With 'S' before 'C' the list is still empty here and
    // the one start is used up.
    for (const Ref<SyncBot>& bot : botList) {
        bot->Init(index++, action, actionTerm);
    }
}

bool BotTestManager::Report() const {
    if (!isStart || botList.empty()) {
        // A run without bots proves nothing about the server.
        fmt::print("no bot was started: give the keys C and S, and at least one bot\n");
        return false;
    }
    int syncs = 0;
    int acknowledged = 0;
    int healthy = 0;
    for (const Ref<SyncBot>& bot : botList) {
        syncs += bot->SyncCount();
        acknowledged += bot->AcknowledgedCount();
        healthy += bot->IsPlaying() && bot->SyncCount() > 0 ? 1 : 0;
    }
    fmt::print("{} of {} bots syncing, {} of {} syncs acknowledged\n", healthy, botList.size(), acknowledged, syncs);
    // With 50 bots, 49 healthy ones fail the run, and so does a single sync that left an event
    // unacknowledged.
    return healthy == std::ssize(botList) && acknowledged == syncs;
}

}  // namespace asteron
