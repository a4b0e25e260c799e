/*
 * Runs the lab page, from loading and listing the slots to rolling them while the button is held.
 * Enter requests the lab, and its answer shows the page and builds the cells. A press collects the
 * changeable slots and starts CoChange, which rolls them in passes; a release stops it. A pass
 * ends in ShowChanges, which redraws the existing cells, or in Reload, which fetches the lab and
 * rebuilds them. hasUnshownChanges links the routine to the release, marking results that are not
 * drawn yet.
 */
#include "companions/lab/upgrade_ample_lab_tab_view.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "base/prefs.h"
#include "companions/lab/ample_lab_item_ui.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/store/rows.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/display_sprites.h"
#include "ui/pools/optimize_pool.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/common_tool_tip_ui.h"
#include "ui/tooltips/tool_tip_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

constexpr auto kHintSeenKey = "isGuideTooltip";
constexpr auto kChangeRoutine = "CoChange";
constexpr auto kDelayRoutine = "CoButtonDelay";

constexpr int kOddsFontSize = 25;
constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.1f;
constexpr float kButtonDelaySeconds = 0.2f;
/// The long first pause lets a tap roll only once.
constexpr float kFirstPauseSeconds = 0.9f;
constexpr float kLaterPauseSeconds = 0.1f;

// Prices a full pass: five slots need five syringes. No slots cost nothing, so callers also have
// to rule out an empty list.
bool CanPayFor(std::ptrdiff_t slotCount) {
    return PlayerInfo()->ample_syringe >= static_cast<int>(slotCount) * AmpleLabManager::CHANGE_COST;
}

bool IsSyncing() {
    return IngameNetManager::instance && IngameNetManager::instance->isSyncing;
}

// A lower rank is better, so U (0) and R (1) pass, while A (2) and a slot without an effect do
// not.
bool IsRare(const AmpleSlot& slot) {
    return AmpleLabManager::GetGrade(slot.Grade()) <= AmpleLabManager::GetGrade("R");
}

/// In percent.
float OddsOf(std::string_view grade) {
    double sum = 0;
    for (const Row<AmpleLabProbData>& outcome : AllRows<AmpleLabProbData>()) {
        sum += outcome->grade == grade ? outcome->prob : 0;
    }
    return static_cast<float>(sum);
}

std::string OddsText() {
    return Format(
        "등급 확률\n\n"
        "<color=orange>U 유니크 등급 {0}%</color>\n"
        "<color=purple>R 레어 등급 {1}%</color>\n"
        "<color=blue>A 레어 등급 {2}%</color>\n"
        "<color=green>B 레어 등급 {3}%</color>\n"
        "<color=gray>C 레어 등급 {4}%</color>",
        OddsOf("U"), OddsOf("R"), OddsOf("A"), OddsOf("B"), OddsOf("C"));
}

// Without a lab instance the action is never run. The sync is started but not awaited before the
// lab is requested.
void LoadLab(Action onLoaded) {
    if (AmpleLabManager::instance) {
        AmpleLabManager::instance->OnSend_R_AMPLELAB_LOAD(/*isWait=*/false, /*isShotLoading=*/true,
                                                          std::move(onLoaded));
    }
}

}  // namespace

DESCRIBE(UpgradeAmpleLabTabView) {
    FIELDS(scroll, goRoot, goPrefab, sprite_Button, goToolTip, goToolTipPrefab, goToolTip_Button);
    FIELDS(label_AmpleSyringe, label_NeedAmpleSyringe, label_AmpleSyringeDesc);
    HANDLERS(OnClickTooltip, OnDownChange, OnUpChange);
}

void UpgradeAmpleLabTabView::Enter() {
    isEntered = true;
    LoadLab(WhileAlive(&UpgradeAmpleLabTabView::OnLoaded));
}

void UpgradeAmpleLabTabView::OnLoaded() {
    // The answer can arrive after Exit, and must not bring a closed page back.
    if (!isEntered) {
        return;
    }
    GuideUI::Open(Guide::Type::Ample);
    SetActive(true);
    Init();
    Apply(/*isRePosition=*/true);
}

void UpgradeAmpleLabTabView::Exit() {
    isEntered = false;
    SetActive(false);
    wealthSubscription.Cancel();
    // The load starts with a sync, which carries the queued changes. Its routine belongs to the
    // manager rather than this page, and the empty action leaves nothing to redraw.
    LoadLab({});
}

void UpgradeAmpleLabTabView::Init() {
    // Init runs on every successful entry, but the pool is made once and reused.
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, goPrefab);
    }
    wealthSubscription = Ui::Events().wealthChanged.Subscribe(WhileAlive(&UpgradeAmpleLabTabView::Refresh));
    label_AmpleSyringeDesc->SetText(ToText("text_ample_drop_desc"));
    goToolTip_Button->SetActive(Prefs::GetInt(kHintSeenKey) == 0);
}

void UpgradeAmpleLabTabView::Apply(bool isRePosition) {
    SetItems(isRePosition);
    Refresh();
}

void UpgradeAmpleLabTabView::SetItems(bool isRePosition) {
    const Ref<AmpleLabManager> lab = AmpleLabManager::instance;
    if (!lab) {
        return;
    }
    // The old cells leave the root before new ones are added, otherwise a reload would list the
    // slots twice.
    goPool->Remove(goRoot);
    lstItemUI.clear();
    for (const std::shared_ptr<AmpleSlot>& slot : lab->lstAmpleSlot) {
        const auto cell = goPool->AddChild<AmpleLabItemUI>(goRoot);
        cell->node->SetName(Format("Slot{0}", slot->slotIdx + 1));
        cell->onClickSlotLock = WhileAlive(&UpgradeAmpleLabTabView::OnClickSlotLock);
        cell->Apply(slot);
        lstItemUI.push_back(cell);
    }
    // Counted from the same slots as the cells; Refresh relies on this number and does not count
    // again.
    canChangeSlotCount = static_cast<int>(lab->ChangeableSlots().size());
    if (isRePosition) {
        scroll->SetNormalizedPosition(1);
    }
}

void UpgradeAmpleLabTabView::Refresh() {
    const bool canChange = canChangeSlotCount >= 1 && CanPayFor(canChangeSlotCount);
    label_AmpleSyringe->SetText(ToString(PlayerInfo()->ample_syringe, "N0"));
    // The slot count doubles as the price, which holds while CHANGE_COST is 1.
    label_NeedAmpleSyringe->SetText(ToString(canChangeSlotCount, "N0"));
    sprite_Button->SetSprite(
        CommonUtil::GetSprite(canChange ? "btn_purple_upgrade" : "btn_gray_upgrade", E::AtlasType::RenewUI));
}

void UpgradeAmpleLabTabView::RefreshItems() {
    for (const Ref<AmpleLabItemUI>& cell : lstItemUI) {
        cell->Refresh();
    }
}

void UpgradeAmpleLabTabView::OnClickSlotLock(AmpleSlot& slot) {
    if (slot.IsContentsLock()) {
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The lock has to change before the recount, because ChangeableSlots reads it.
    slot.clientLock.Set(!slot.clientLock.isValid);
    RefreshItems();
    canChangeSlotCount = static_cast<int>(AmpleLabManager::instance->ChangeableSlots().size());
    Refresh();
}

void UpgradeAmpleLabTabView::OnClickTooltip() {
    if (const auto toolTip = ToolTipManager::Active<CommonToolTipUI>(goToolTip, goToolTipPrefab)) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        toolTip->Init();
        toolTip->Apply(OddsText(), /*bUseTextID=*/false, kOddsFontSize, TextAnchor::UpperLeft);
    }
}

void UpgradeAmpleLabTabView::OnDownChange() {
    // Any press marks the hint as seen, even one that the checks below turn away.
    Prefs::SetInt(kHintSeenKey, 1);
    goToolTip_Button->SetActive(false);
    Tween::Scale(sprite_Button->node, kPressedScale, kPressSeconds).SetEase(Ease::OutBack);
    // No roll starts during a load or a sync, without syringes for a full pass, or within 0.2
    // seconds of the last held roll's start.
    if (NetConnection::IsLoadingShown() || IsSyncing() || !CanPayFor(canChangeSlotCount) ||
        IsRoutineRunning(kDelayRoutine)) {
        return;
    }
    const Slots changeable = AmpleLabManager::instance->ChangeableSlots();
    if (changeable.empty()) {
        return;
    }
    // One U among the slots is enough to ask first, since a pass would overwrite it. The confirmed
    // roll makes a single pass, as no held button is there to end a repeating one.
    if (std::ranges::any_of(changeable, [](const auto& slot) { return slot->Grade() == "U"; })) {
        Confirm(
            {.title = ToText("text_notice"), .desc = ToText("text_notice_ample_grade"), .no = "아니오", .yes = "네"},
            WhileAlive([this, changeable] { StartChange(changeable, /*repeats=*/false); }));
        return;
    }
    StartRoutine(kDelayRoutine, CoButtonDelay());
    StartChange(changeable, /*repeats=*/true);
}

void UpgradeAmpleLabTabView::OnUpChange() {
    Tween::Scale(sprite_Button->node, 1, kPressSeconds).SetEase(Ease::OutBack);
    StopRoutine(kChangeRoutine);
    // Whatever a stopped pass changed is shown, so that the cells and the stats never lag behind the row.
    if (hasUnshownChanges) {
        ShowChanges();
    }
}

Routine UpgradeAmpleLabTabView::CoButtonDelay() {
    // The routine does nothing but exist for this time; OnDownChange tests whether it is still
    // running.
    co_await RealSeconds(kButtonDelaySeconds);
}

void UpgradeAmpleLabTabView::StartChange(const Slots& changeable, bool repeats) {
    isRepeat = repeats;
    RestartRoutine(kChangeRoutine, CoChange(changeable));
}

// The slots are a copy taken at the press, so the same ones are rolled in every pass.
Routine UpgradeAmpleLabTabView::CoChange(Slots changeable) {
    // The balance is tested before each pass, not each slot: with five slots and 12 syringes, two
    // passes leave 2 and the loop ends. The pause is 0.9 seconds after the first pass and 0.1
    // after later ones.
    for (float pause = kFirstPauseSeconds; CanPayFor(std::ssize(changeable)); pause = kLaterPauseSeconds) {
        SoundManager::PlaySFX(SFXType::ef_upgrade);
        bool isRare = false;
        for (const std::shared_ptr<AmpleSlot>& slot : changeable) {
            // Waits before each slot, because a load's answer would replace the list and reset the
            // cursor in the middle of a change. A release can stop the routine here with part of
            // the pass done.
            co_await While([] { return NetConnection::IsSending() || IsSyncing(); });
            if (!AmpleLabManager::instance->ChangeSlot(*slot)) {
                // Only a load brings more pre-rolled outcomes.
                Reload(isRare);
                co_return;
            }
            hasUnshownChanges = true;
            isRare = isRare || IsRare(*slot);
        }
        // A rare result ends the roll only after the whole pass, so the remaining slots are still
        // rolled. isRare also goes along when the list runs out, so that an earlier hit is still
        // announced.
        if (isRare) {
            Reload(isRare);
            co_return;
        }
        ShowChanges();
        if (!isRepeat) {
            co_return;
        }
        co_await Fixed::WaitForSeconds(pause);
    }
}

void UpgradeAmpleLabTabView::ShowChanges() {
    hasUnshownChanges = false;
    RefreshItems();
    Rules::Events().heroStatsChanged();
    GameManager::RefreshWealth();
}

void UpgradeAmpleLabTabView::Reload(bool isRare) {
    // The rebuild after the load will show these changes, so a release in the meantime need not
    // draw them.
    hasUnshownChanges = false;
    LoadLab(WhileAlive([this, isRare] {
        if (isRare) {
            SimpleNoti::Show("R등급 이상의 실험이 성공하였습니다!!");
        }
        // The load made new slot objects, so the cells are rebuilt instead of refreshed, with the
        // scroll position kept.
        Apply(/*isRePosition=*/false);
    }));
}

}  // namespace asteron
