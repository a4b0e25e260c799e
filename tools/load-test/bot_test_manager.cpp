#include "tools/load-test/bot_test_manager.h"

#include <utility>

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
    for (const Ref<SyncBot>& bot : botList) {
        bot->Init(index++, action, actionTerm);
    }
}

}  // namespace asteron
