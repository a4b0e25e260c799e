// The clients of the two ad networks. Their reports come on the main thread, on a later frame.
#pragma once

#include <memory>
#include <string>

#include "base/event.h"

namespace asteron {

/// One video of network A: loaded once and shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> onLoaded;
    Event<> onFailedToLoad;
    Event<> onOpening;
    Event<> onFailedToShow;
    Event<> onUserEarnedReward;
    Event<> onClosed;
};

class AdNetworkA {
public:
    /// The stand-in of local_ad_networks.cpp.
    static AdNetworkA& Instance();

    virtual ~AdNetworkA() = default;

    virtual void Initialize(Action onComplete) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

/// Loads and shows by placement, and reports to one listener.
class AdNetworkB {
public:
    enum class Completion { Skipped, Completed, Unknown };

    class Listener {
    public:
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed() = 0;
        virtual void OnAdLoaded() = 0;
        virtual void OnAdFailedToLoad() = 0;
        virtual void OnShowComplete(const std::string& placementId, Completion completion) = 0;
        virtual void OnShowFailure() = 0;

    protected:
        ~Listener() = default;
    };

    /// The stand-in of local_ad_networks.cpp.
    static AdNetworkB& Instance();

    virtual ~AdNetworkB() = default;

    /// The listener must live as long as frames run.
    virtual void Initialize(const std::string& gameId, bool isTestMode, Listener& listener) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace asteron
