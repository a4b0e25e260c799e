#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/web/web_transport.h"

namespace asteron {

class SyncBot;

/// The load test's scene: it makes the bots and starts them.
class BotTestManager final : public Component {
public:
    static inline Ref<BotTestManager> instance;

    /// 'C' creates the bots and 'S' starts them, each only once; 'D' tries the platform service.
    void OnKey(char key);
    void InitBot();
    void StartBot();
    /// Prints how the bots did. True when bots were started and every one is still playing and has had all of its
    /// syncs, at least one, acknowledged.
    bool Report() const;

    int botCount = 0;
    std::string action;
    /// Seconds between a bot's exchanges.
    float actionTerm = 1;
    std::vector<Ref<SyncBot>> botList;
    CertPublicKey certPubKey;

private:
    void Awake() override;

    bool isInit = false;
    bool isStart = false;
};

}  // namespace asteron
