// The slowest frame, drawing and the server's work aside, while the HUD's popups open and while two draws of 1,000
// are revealed, the second in the place of the first.
#include "app/hud/game_scene_ui.h"
#include "bench/support/bench.h"
#include "bench/support/fight.h"
#include "bench/support/slowest_frame.h"
#include "shop/gacha/results/gacha_result_popup.h"
#include "shop/gacha/screen/gacha_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr const char* kHudButtons[] = {
    "OnAchivementClick", "OnAttendanceClick", "OnDungeonClick",      "OnGachaClick",       "OnHeroUpgradeClick",
    "OnInventoryClick",  "OnMailClick",       "OnMyInfoClick",       "OnPassClick",        "OnPetClick",
    "OnQuestClick",      "OnSettingClick",    "OnStageRankingClick", "OnTeamSettingClick", "OnShopClick",
};
constexpr float kPatienceSeconds = 60;
constexpr float kSecondsToClose = 1;

using Bench::SlowestFrame;

void OpenEveryPopup(play::Player& player, SlowestFrame& slowest) {
    for (const char* handler : kHudButtons) {
        player.RunUntil([] { return !GameSceneUI::IsCanclePopup(); }, kPatienceSeconds);
        slowest.Press(GameSceneUI::Instance()->node, handler);
        for (size_t open = PopupContainer::Popups().size(); open > 0; --open) {
            PopupContainer::GetActivatedPopup()->Close();
        }
        player.RunSeconds(kSecondsToClose);
    }
}

void Draw(SlowestFrame& slowest, const Ref<Node>& owner, const char* handler) {
    slowest.Press(owner, handler);
    while (PopupContainer::FindPopup<GachaResultPopup>()->isDirect) {
        slowest.RunFrame();
    }
}

void Run() {
    Bench::Fight fight;
    SlowestFrame slowest(fight.player);
    OpenEveryPopup(fight.player, slowest);

    // Only the result screen offers the large draws.
    Draw(slowest, GachaPopup::Open()->node->Find("GACHA_EQUIP"), "OnGacha10Click");
    const Ref<Node> results = PopupContainer::FindPopup<GachaResultPopup>()->node;
    Draw(slowest, results, "OnGacha1000Click");
    Draw(slowest, results, "OnGacha1000Click");
    Bench::Report("worst_open", slowest.seconds * 1000, "ms");
}

const Bench::Registration kRegistration("worst_open", Run);

}  // namespace
}  // namespace asteron
