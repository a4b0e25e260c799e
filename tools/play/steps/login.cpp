/*
 * Takes a scripted player from the title into the fight and clears away what pops up there.
 * Crossing the title means tapping whichever known button is within reach until the scene changes;
 * after that, popups are closed until the game has been quiet long enough. Other steps hook in
 * through LoginShortcut, whose moments land in one shared list: some run when the answer that
 * starts the battle arrives, others in each round of clearing popups. The raw form stops once the
 * fight's scene is reached and runs none of them.
 */
#include "tools/play/steps/login.h"

#include "app/scenes/action_manager.h"
#include "engine/canvas/button.h"
#include "engine/scenes.h"
#include "net/sync/ingame_net_manager.h"
#include "tools/play/player.h"
#include "tools/play/sight.h"
#include "tools/play/step.h"
#include "ui/popups/popup_container.h"

namespace asteron::play {
namespace {

constexpr float kPatienceSeconds = 60;
constexpr float kSecondsBetweenTaps = 0.2f;
/// The game scene's curtain takes a second to open, and an answer may still queue a popup after that.
constexpr float kQuietSeconds = 1.25f;

/// What a guest taps on the title; the first one within reach is the next.
constexpr const char* kWayIn[] = {"TermsDialog/agreeButton", "TermsDialog/allToggle", "DownloadCheckPopup/GlobalButton",
                                  "startButtonObj", "GuestLogin"};

// A static inside the function is built on first use, so shortcuts defined at namespace scope in
// other files can register during start-up, whichever file is initialised first.
std::vector<LoginShortcut::Moments>& Shortcuts() {
    static std::vector<LoginShortcut::Moments> shortcuts;
    return shortcuts;
}

void Start(Player& player) {
    if (Scenes::Current() != "Title") {
        Scenes::Load("Title");
        player.RunFrame();
    }
}

void TapWayIn(Player& player) {
    const Sight sight;
    // The order is the priority, and at most one tap is made per call. A button that is in sight
    // but not interactable is passed over for the next name.
    for (const char* name : kWayIn) {
        const Word target{.text = name};
        const auto aim = sight.Aim(target);
        if (aim && sight.FindVisible(target).front()->node->GetComponent<Button>()->IsInteractable()) {
            return player.Tap(*aim);
        }
    }
}

void CrossTitle(Player& player) {
    // The patience is counted in rounds, not read from a clock: 60 / 0.2 gives about 300 taps
    // before it fails.
    for (float waited = 0; Scenes::Current() != "Game"; waited += kSecondsBetweenTaps) {
        if (waited > kPatienceSeconds) {
            throw Failure("the game did not start");
        }
        TapWayIn(player);
        player.RunUntil([] { return Scenes::Current() == "Game"; }, kSecondsBetweenTaps);
    }
}

void PrepareShortcuts(const Response& response) {
    for (const auto& shortcut : Shortcuts()) {
        if (shortcut.beforeGame && response.action == "start_battle") {
            shortcut.beforeGame();
        }
    }
}

void DismissGreetings(Player& player) {
    const double deadline = Time::RealNow() + kPatienceSeconds;
    const double quietFrom = Time::RealNow() + kQuietSeconds;
    const auto isBusy = [] {
        return ActionManager::Instance().IsBusy() || PopupContainer::GetActivatedPopup() ||
               IngameNetManager::IsSending();
    };
    // Runs for at least the quiet time even when nothing is busy, then for as long as something
    // is.
    while (Time::RealNow() < quietFrom || isBusy()) {
        if (NetConnection::isNeedRestart) {
            throw Failure("the game asks for a restart");
        }
        if (Time::RealNow() > deadline) {
            throw Failure("the start-up popups do not end");
        }
        // Called in every round, so a shortcut must cope with having nothing to do. They come
        // before the close below, which lets them act on a popup while it is still open.
        for (const auto& shortcut : Shortcuts()) {
            if (shortcut.inGame) {
                shortcut.inGame(player);
            }
        }
        if (const Ref<BasePopup> popup = PopupContainer::GetActivatedPopup()) {
            popup->Close();
        }
        player.RunFrame();
    }
}

void Login(Player& player, const Line& line) {
    const bool isRaw = !line.arguments.empty();
    if (isRaw && line.At(0).text != "raw") {
        throw Failure("login takes only the word raw");
    }
    Start(player);
    if (isRaw) {
        return CrossTitle(player);
    }
    {
        // Must be in place before the title is crossed, since the answer to start_battle can
        // arrive on the way; the block ends the subscription right after.
        const Subscription firstBattle = NetConnection::OnResponse.Subscribe(PrepareShortcuts);
        CrossTitle(player);
    }
    DismissGreetings(player);
}

const Step kStart("start", "opens the title, as the program does", [](Player& player, const Line&) { Start(player); });
const Step kLogin("login [raw]",
                  "taps through the title to the fight and, unless raw, gets past what greets the player", Login);

}  // namespace

LoginShortcut::LoginShortcut(Moments moments) {
    Shortcuts().push_back(std::move(moments));
}

}  // namespace asteron::play
