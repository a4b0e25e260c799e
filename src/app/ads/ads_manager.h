#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "platform/ads/ad_networks.h"

namespace asteron {

/// Decides how a reward for an advert is earned: at once with the ad removal, after a video of either network, or
/// without one when both have long been out of ads. In a play, `wait-for AdVideo` and `wait 7` watch one.
class AdsManager : public Component, private AdNetworkB::Listener {
public:
    static void Init();

    static inline Ref<AdsManager> instance;

    /// `action` runs at most once, and may run after the caller is gone. The fight is held while the video plays.
    void WatchAd(Action action);

    /// Whether network A has a video ready.
    bool VideoIsLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

private:
    /// When one network may load again.
    struct Loader {
        /// One step of a second; true when a load is to start now.
        bool Step(bool isFirst);
        void OnLoaded();

        bool isNeedLoad = false;
        /// Seconds still to wait; it is free below 0.
        float loadTerm = 0;
        /// Loads started since the last one that succeeded.
        int loadTryCount = 0;
    };

    void Start() override;
    Routine CoLoad();
    void RequestRewardVideoAd();
    Routine CoReward();
    void GrantReward();
    void HoldBattle();
    void ReleaseBattle();

    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    void OnInitializationComplete() override { loaderB.isNeedLoad = true; }
    void OnInitializationFailed() override {}
    void OnAdLoaded() override;
    void OnAdFailedToLoad() override { ReloadB(); }
    void OnShowComplete(const std::string& placementId, AdNetworkB::Completion completion) override;
    void OnShowFailure() override;
    void ReloadB();

    Action rewardAction;
    std::shared_ptr<RewardedAd> rewardedAd;
    std::string rewardVideoId;
    Loader loaderA;
    Loader loaderB;
    bool isReadyB = false;
    /// The hold on the loading indicator; 0 for none.
    int loadingHandle = 0;
    /// Whether the video paused the fight. A pause that it found is left for its owner to lift.
    bool ownsPause = false;
};

}  // namespace asteron
