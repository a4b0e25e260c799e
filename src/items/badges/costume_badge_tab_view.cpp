/*
 * Lists the badge costumes, keeps track of the selected costume and slot, and adds up what all
 * badges give. `Init` picks a first selection and hands the tab to the bingo board, and `Enter`
 * then builds the rows. Each `Refresh` rebuilds them from the current records, while a mere change
 * of selection only redraws the rows that exist. The selection is held as a costume id and a slot
 * number, so it survives a rebuild that reorders the rows. A running board overrides it.
 */
#include "items/badges/costume_badge_tab_view.h"

#include <algorithm>

#include "app/guides/feature_guides.h"
#include "core/rules/costume_bonuses.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/costumes.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "items/badges/costume_badge_bingo_group_info.h"
#include "items/badges/costume_badge_bonus_popup.h"
#include "items/badges/costume_badge_info.h"
#include "items/model/equip_manager.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/pools/optimize_pool.h"
#include "ui/ui_hooks.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

/// A row and the gap below it.
constexpr float kRowPitch = 170;

// Uses nothing of the tab, so unlike the refresh after it, it is not bound to the tab's lifetime.
// Setting the flag here is what keeps `Enter` from opening the guide again.
void TakeTutorialReward(const Response& answer) {
    CommonUtil::GetDrops(FromJson<std::vector<S::DropStruct>>(answer.Payload()["rewards"]));
    SimpleNoti::ShowText("text_tutorial_costume_simple_noti");
    EquipManager::Instance().SetIsBingoTutorial(true);
}

}  // namespace

DESCRIBE(CostumeBadgeTabView) {
    FIELDS(bingoGroupInfo, badgeTotalValueText, descText, scroll, badgeParentGroupRectTr, defaultBadgeParentInfo);
    HANDLERS(OnBonusBadgeInfoClick);
}

void CostumeBadgeTabView::Init() {
    descText->SetText(Format(ToText("text_bingo_desc"), NetDataUtil::GetGlobalSettingInt("badge_bingo_attack_mag")));
    if (const auto costumes = BadgeCostumes(); !costumes.empty()) {
        // The list is sorted by dice sum, so this is the costume with the highest one. Without any
        // costume the id stays empty and no row is selected.
        selectedPlayerCostumeId = costumes.front()->id;
    }
    bingoGroupInfo->Init(this);
}

// The rows are built only now: most visits to the equipment popup never come to this tab.
void CostumeBadgeTabView::Enter() {
    SetActive(true);
    Refresh();
    if (!EquipManager::Instance().isBingoTuto) {
        Guide::BadgeGuideUI::Open(/*isOverlay=*/true)->onTuto = WhileAlive(&CostumeBadgeTabView::OnBingoTutorial);
    }
    // A change of wealth redraws only the daily reward. The rows and the board stay as they are.
    ListenWhileEnabled(Ui::Events().wealthChanged, [this] { bingoGroupInfo->RefreshUI(); });
}

void CostumeBadgeTabView::Refresh() {
    // This comes first because it settles the selection and fills `badgeParentInfoSet`, which the
    // totals below walk through.
    InitCostumeList();
    bingoGroupInfo->Refresh();
    float finalDamage = 0;
    int attack = 0;
    for (const Ref<CostumeBadgeParentInfo>& row : badgeParentInfoSet) {
        // Both totals are plain sums over the rows: attack values of 200 and 120 show as 320.
        finalDamage += CommonUtil::GetCostumeBadgeFinalDamagePer(row->playerCostumeData);
        attack += row->TotalAttackValue();
    }
    badgeTotalValueText->SetText(Format(ToText("text_bingo_total_badge_stat_desc"), finalDamage, attack));
}

void CostumeBadgeTabView::InitCostumeList() {
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, defaultBadgeParentInfo);
    }
    goPool->Remove(badgeParentGroupRectTr);
    badgeParentInfoSet.clear();
    // Must run before the rows are drawn, so that the slot being played for is the one
    // highlighted.
    if (const auto& board = EquipManager::Instance().playerBingoInfo) {
        selectedPlayerCostumeId = board->costume_id;
        selectedBadgeSlotId = board->slot;
    }
    for (const Row<PlayerCostumeData>& costume : BadgeCostumes()) {
        const auto row = goPool->AddChild<CostumeBadgeParentInfo>(badgeParentGroupRectTr);
        row->Init(costume);
        // The id is copied into the handler, since the loop's `costume` is gone by the time of a
        // tap.
        row->onSlotClick = WhileAlive([this, id = costume->id](int slot) { Select(id, slot); });
        row->onSelectAction = WhileAlive([this, id = costume->id] {
            // A tap on the selected row keeps its slot: with slot 2 chosen it stays 2, while a tap
            // on another row starts at that row's slot 0.
            if (id != selectedPlayerCostumeId) {
                Select(id, 0);
            }
        });
        badgeParentInfoSet.push_back(row);
    }
    RefreshBadgeParentAll();
}

void CostumeBadgeTabView::Select(const std::string& playerCostumeId, int slot) {
    // The board's reward belongs to its own slot, so taps change nothing until the board is gone.
    if (EquipManager::Instance().playerBingoInfo) {
        return;
    }
    selectedPlayerCostumeId = playerCostumeId;
    selectedBadgeSlotId = slot;
    RefreshBadgeParentAll();
}

void CostumeBadgeTabView::RefreshBadgeParentAll() {
    // With no selected row this is null, which equals no row, so all are drawn unselected.
    const Ref<CostumeBadgeParentInfo> selected = SelectBadgeParentInfo();
    for (const Ref<CostumeBadgeParentInfo>& row : badgeParentInfoSet) {
        row->Refresh(row == selected ? selectedBadgeSlotId : CostumeBadgeParentInfo::kNoSlot);
    }
}

Ref<CostumeBadgeParentInfo> CostumeBadgeTabView::SelectBadgeParentInfo() const {
    for (const Ref<CostumeBadgeParentInfo>& row : badgeParentInfoSet) {
        if (row->playerCostumeData->id == selectedPlayerCostumeId) {
            return row;
        }
    }
    return nullptr;
}

void CostumeBadgeTabView::OnDragScroll() {
    // The offset counts whole rows above the selected one: the third row has index 2 and scrolls
    // to 340. `kRowPitch` therefore has to match the row prefab and its spacing.
    const auto index = std::ranges::find(badgeParentInfoSet, SelectBadgeParentInfo()) - badgeParentInfoSet.begin();
    scroll->SetOffset(static_cast<float>(index) * kRowPitch);
}

void CostumeBadgeTabView::OnBingoTutorial() {
    StartRoutine(CoBingoTutorial());
}

Routine CostumeBadgeTabView::CoBingoTutorial() {
    // The request goes out only once this has finished.
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("tuto_bingo")
        .SetOnObject(TakeTutorialReward)
        .SetOnSucceed(WhileAlive(&CostumeBadgeTabView::Refresh))
        .CoCall();
}

void CostumeBadgeTabView::OnBonusBadgeInfoClick() {
    CostumeBadgeBonusPopup::Open();
}

}  // namespace asteron
