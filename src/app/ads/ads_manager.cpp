/*
 * Keeps reward videos loading from two networks and pays out one stored action after a video.
 * `CoLoad` steps both loaders about once a second, and the networks' callbacks ask for new loads
 * through `isNeedLoad`. `WatchAd` stores the action, holds the fight and shows a video; the
 * callback of an earned reward starts `CoReward`, which lets go of the fight and pays. Both
 * networks share `rewardAction`, `loadingHandle` and `ownsPause`.
 */
#include "app/ads/ads_manager.h"

#include "app/game/game_manager.h"
#include "base/config.h"
#include "core/schema/rows/account.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {
namespace {

constexpr float kLoadTermSeconds = 7;
/// After more failed loads than this on both networks, a reward needs no video.
constexpr int kMostFailedLoads = 3;
constexpr float kRewardDelaySeconds = 1;

}  // namespace

bool AdsManager::Loader::Step(bool isFirst) {
    // After a load the wait is 7 and falls by one a step: the seventh step leaves 0, which still
    // blocks, and the eighth leaves -1 and may load. The very first step finds 0 and does not
    // count down, so no load starts before the second.
    if (!isFirst && loadTerm >= 0) {
        --loadTerm;
    }
    if (!isNeedLoad || loadTerm >= 0) {
        return false;
    }
    isNeedLoad = false;
    loadTerm = kLoadTermSeconds;
    // Counts starts and not failures; `OnLoaded` sets it back to 0.
    ++loadTryCount;
    return true;
}

void AdsManager::Loader::OnLoaded() {
    // Leaves 0 and not -1, so the next step counts it down and a new load need not sit out the
    // full wait.
    loadTerm = 0;
    loadTryCount = 0;
}

void AdsManager::Init() {
    const Ref<Node> home = Node::Create("AdsManager");
    home->KeepAcrossScenes();
    instance = home->AddComponent<AdsManager>();
}

void AdsManager::Start() {
    rewardVideoId = Config::Get("ad_placement_id");
    // Network A gets no load before it has reported that it is initialized; B waits in the same
    // way for `OnInitializationComplete`.
    AdNetworkA::Instance().Initialize(WhileAlive([this] { loaderA.isNeedLoad = true; }));
    AdNetworkB::Instance().Initialize(Config::Get("ad_game_id"), /*isTestMode=*/false, *this);
    StartRoutine(CoLoad());
}

Routine AdsManager::CoLoad() {
    for (bool isFirst = true;; isFirst = false) {
        if (loaderA.Step(isFirst)) {
            RequestRewardVideoAd();
        }
        if (loaderB.Step(isFirst)) {
            AdNetworkB::Instance().Load(rewardVideoId);
        }
        co_await RealSeconds(1);
    }
}

void AdsManager::RequestRewardVideoAd() {
    // Each request replaces the previous ad object. The handlers are attached before `Load`, so
    // that no answer can be missed.
    rewardedAd = AdNetworkA::Instance().CreateRewardedAd(Config::Get("ad_unit_id"));
    rewardedAd->onLoaded.Add(WhileAlive([this] { loaderA.OnLoaded(); }));
    rewardedAd->onFailedToLoad.Add(WhileAlive([this] { loaderA.isNeedLoad = true; }));
    rewardedAd->onUserEarnedReward.Add(WhileAlive(&AdsManager::HandleUserEarnedReward));
    rewardedAd->onFailedToShow.Add(WhileAlive(&AdsManager::ReleaseBattle));
    rewardedAd->onClosed.Add(WhileAlive(&AdsManager::HandleRewardedAdClosed));
    rewardedAd->Load();
}

void AdsManager::WatchAd(Action action) {
    if (PlayerInfo()->ad_remove) {
        action();
    } else if (isReadyB) {
        // Network B is preferred when both have a video. The action is stored before `Show`, as
        // the callbacks pay whatever is stored.
        HoldBattle();
        rewardAction = std::move(action);
        AdNetworkB::Instance().Show(rewardVideoId);
    } else if (VideoIsLoaded()) {
        // B had nothing to show, so it is asked for a load now; A's own callbacks ask for A's next
        // one.
        loaderB.isNeedLoad = true;
        HoldBattle();
        rewardAction = std::move(action);
        rewardedAd->Show();
    } else if (loaderA.loadTryCount > kMostFailedLoads && loaderB.loadTryCount > kMostFailedLoads) {
        // Reached from the fourth started load on each network with no success since, for example
        // counts of 4 and 4. Counts of 4 and 3 still lead to the request to wait.
        rewardAction = std::move(action);
        loaderA.loadTryCount = loaderB.loadTryCount = 0;
        SimpleNoti::Show("광고를 모두 소모하셨습니다. 광고 없이 보상 지급 완료!");
        GrantReward();
    } else {
        SimpleNoti::Show("광고 요청중입니다. 조금만 기다려주세요");
        // Only marks the wish to load; the wait in `Step` still applies, so repeated taps cannot
        // hurry the networks.
        loaderA.isNeedLoad = loaderB.isNeedLoad = true;
    }
}

Routine AdsManager::CoReward() {
    // The hold is renewed at each step, because the closing of the video releases it.
    for (float waited = 0; waited < kRewardDelaySeconds; waited += Time::kFixedDelta) {
        HoldBattle();
        co_await NextFixedStep();
    }
    // Let go before paying, so the action runs with the hold already lifted.
    ReleaseBattle();
    GrantReward();
}

void AdsManager::GrantReward() {
    // The slot is emptied before the call, so a second payout does nothing, and an action that
    // itself calls `WatchAd` does not lose the new one.
    if (const Action reward = std::exchange(rewardAction, {})) {
        reward();
    }
}

void AdsManager::HoldBattle() {
    // The new hold is taken before the old one is given back, so the indicator does not drop out
    // between two renewals.
    NetConnection::Decrease(std::exchange(loadingHandle, NetConnection::Increase()));
    // A renewal finds the pause already set and leaves `ownsPause` as the first hold made it.
    if (GameManager::instance && !std::exchange(GameManager::instance->isBattlePause, true)) {
        ownsPause = true;
    }
}

void AdsManager::ReleaseBattle() {
    NetConnection::Decrease(std::exchange(loadingHandle, 0));
    // A restart prompt that came up during the video has stopped the fight for good.
    if (std::exchange(ownsPause, false) && GameManager::instance && !NetConnection::isNeedRestart) {
        GameManager::instance->isBattlePause = false;
    }
}

void AdsManager::HandleUserEarnedReward() {
    StartRoutine(CoReward());
    loaderA.isNeedLoad = true;
}

void AdsManager::HandleRewardedAdClosed() {
    loaderA.isNeedLoad = true;
    // The only release when the video is closed without a reward. With one, the next step of
    // `CoReward` takes the hold again.
    ReleaseBattle();
}

void AdsManager::OnAdLoaded() {
    loaderB.OnLoaded();
    isReadyB = true;
}

void AdsManager::OnShowComplete(const std::string& placementId, AdNetworkB::Completion completion) {
    ReloadB();
    if (placementId == rewardVideoId && completion == AdNetworkB::Completion::Completed) {
        StartRoutine(CoReward());
    } else {
        SimpleNoti::ShowText("text_ads_skip_noti");
        ReleaseBattle();
    }
}

void AdsManager::OnShowFailure() {
    ReloadB();
    ReleaseBattle();
}

void AdsManager::ReloadB() {
    loaderB.isNeedLoad = true;
    // Until `OnAdLoaded` sets it again, `WatchAd` falls through to network A.
    isReadyB = false;
}

}  // namespace asteron
