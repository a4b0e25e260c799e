// The slowest frame, drawing and the server's work aside, while the lab's button is held: every pass changes all open
// slots, redraws their cells and recomputes the heroes' stats, ten times a second.
#include <stdexcept>

#include "bench/support/bench.h"
#include "bench/support/fight.h"
#include "bench/support/slowest_frame.h"
#include "companions/lab/ample_lab_manager.h"
#include "companions/lab/upgrade_ample_lab_tab_view.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "tools/play/step.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr const char* kOpenLab[] = {
    "tap HeroUpgradeButton",  "wait 1", "tap Tab4", "wait-for AmpleGuideUI/Next 20", "tap AmpleGuideUI/Next",
    "wait-gone AmpleGuideUI",
};
constexpr int kPresses = 20;
/// Two game seconds of the fight's 60 frames: a dozen passes, unless a rare result stops the roll first.
constexpr int kHeldFrames = 120;
constexpr float kSecondsToReload = 1;

/// A unique result would ask before the next roll, so it is kept.
void LockUniqueSlots() {
    for (const auto& slot : AmpleLabManager::instance->lstAmpleSlot) {
        slot->clientLock.Set(slot->clientLock.isValid || slot->Grade() == "U");
    }
}

void Run() {
    Bench::Fight fight;
    for (const char* line : kOpenLab) {
        play::Step::Run(fight.player, play::Line::Parse(line));
    }
    const Ref<UpgradeAmpleLabTabView> lab = PopupContainer::FindPopup<UpgradePopup>()->ampleLabTabView;
    const BigInteger syringes = PlayerInfo()->ample_syringe;
    Bench::SlowestFrame slowest(fight.player);
    for (int press = 0; press < kPresses; ++press) {
        LockUniqueSlots();
        slowest.RunFrame([&] { lab->OnDownChange(); });
        for (int frame = 0; frame < kHeldFrames; ++frame) {
            slowest.RunFrame();
        }
        slowest.RunFrame([&] { lab->OnUpChange(); });
        fight.player.RunSeconds(kSecondsToReload);
    }
    if (PlayerInfo()->ample_syringe >= syringes) {
        throw std::runtime_error("the lab changed no slot");
    }
    Bench::Report("lab_roll", slowest.seconds * 1000, "ms");
}

const Bench::Registration kRegistration("lab_roll", Run);

}  // namespace
}  // namespace asteron
