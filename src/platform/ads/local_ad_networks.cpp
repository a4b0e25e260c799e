// The stand-ins for both ad networks, which play the same short advert. The setting "ads_status" is "ok", "only-a"
// (network B has no ads), "none" (neither has) or "broken" (ads load but do not play).
#include <cmath>

#include "base/config.h"
#include "base/runs.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/layout/prefab.h"
#include "platform/ads/ad_networks.h"
#include "platform/platform_dialog.h"

namespace asteron {
namespace {

constexpr float kVideoSeconds = 5;

// Asked anew at each load or show, so no status is stored here.
bool IsStatus(std::string_view status) {
    return Config::Get("ads_status") == status;
}

}  // namespace

// The advert on screen. It runs for kVideoSeconds and then ends as watched; End can also be called
// earlier with false, which reports a skip.
class AdVideo : public Component {
    COMPONENT(AdVideo, Component);

public:
    static void Play(std::function<void(bool isWatched)> onEnd) {
        const auto video = Prefab::Load("Prefabs/Platform/AdVideo").Instantiate<AdVideo>();
        // A scene change during the advert must not destroy it, or onEnd would never be called.
        video->node->KeepAcrossScenes();
        video->onEnd = std::move(onEnd);
    }

private:
    void Update() override {
        // Unscaled time keeps the advert running while the game's time is slowed or stopped.
        elapsed += Time::UnscaledDelta();
        progressBar->SetValue(elapsed / kVideoSeconds);
        // Rounded up, so at 1.2 seconds, with 3.8 left, it shows 4, and 0 appears only at the end.
        timeText->SetText(fmt::format("{}초 후 보상 지급", static_cast<int>(std::ceil(kVideoSeconds - elapsed))));
        if (elapsed >= kVideoSeconds) {
            End(true);
        }
    }

    void End(bool isWatched) {
        node->Destroy();
        // The callback is emptied before it runs, so a second End reports nothing.
        if (const auto callback = std::exchange(onEnd, {})) {
            callback(isWatched);
        }
    }

    Ref<Slider> progressBar;
    Ref<Text> timeText;
    float elapsed = 0;
    std::function<void(bool)> onEnd;
};

DESCRIBE(AdVideo) {
    FIELDS(progressBar, timeText);
    HANDLERS(End);
}

namespace {

// Each pending answer holds a shared pointer to the ad, so it outlives a caller that lets go of it
// early. This needs an object owned by a shared_ptr, as CreateRewardedAd makes it.
class LocalRewardedAd final : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    void Load() override {
        AnswerLater([self = shared_from_this()] {
            // Set before the event, so a handler may call Show at once.
            self->isLoaded = !IsStatus("none");
            self->isLoaded ? self->onLoaded() : self->onFailedToLoad();
        });
    }

    bool IsLoaded() const override { return isLoaded; }

    void Show() override {
        // Showing uses up the load, even when playing fails: a second Show without a new Load ends
        // in onFailedToShow.
        const bool canPlay = std::exchange(isLoaded, false) && !IsStatus("broken");
        AnswerLater([self = shared_from_this(), canPlay] { canPlay ? self->Play() : self->onFailedToShow(); });
    }

private:
    // Reports opening first, then the reward if the advert was watched, and closing last in both
    // cases.
    void Play() {
        onOpening();
        AdVideo::Play([self = shared_from_this()](bool isWatched) {
            if (isWatched) {
                self->onUserEarnedReward();
            }
            self->onClosed();
        });
    }

    bool isLoaded = false;
};

class LocalAdNetworkA final : public AdNetworkA {
public:
    void Initialize(Action onComplete) override { AnswerLater(std::move(onComplete)); }

    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
        return std::make_shared<LocalRewardedAd>();
    }
};

class LocalAdNetworkB final : public AdNetworkB {
public:
    void Initialize(const std::string& gameId, bool, Listener& newListener) override {
        // Load and Show report through this pointer, so Initialize must come before them.
        listener = &newListener;
        AnswerLater([this, isKnown = !gameId.empty()] {
            isKnown ? listener->OnInitializationComplete() : listener->OnInitializationFailed();
        });
    }

    void Load(const std::string&) override {
        AnswerLater(
            [this] { IsStatus("none") || IsStatus("only-a") ? listener->OnAdFailedToLoad() : listener->OnAdLoaded(); });
    }

    // A failure is reported on a later frame, a completion when the advert ends. Leaving early
    // counts as Skipped.
    void Show(const std::string& placementId) override {
        if (IsStatus("broken")) {
            return AnswerLater([this] { listener->OnShowFailure(); });
        }
        AdVideo::Play([this, placementId](bool isWatched) {
            listener->OnShowComplete(placementId, isWatched ? Completion::Completed : Completion::Skipped);
        });
    }

private:
    Listener* listener = nullptr;
};

}  // namespace

AdNetworkA& AdNetworkA::Instance() {
    static LocalAdNetworkA network;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(network);
    return network;
}

AdNetworkB& AdNetworkB::Instance() {
    static LocalAdNetworkB network;
    // A static initializer runs once, so repeated calls do not register the network again.
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(network);
    return network;
}

}  // namespace asteron
