/*
 * Shows the drops of a draw by adding one cell after another to a grid, and offers buttons to draw
 * again. Open finds or creates the popup and hands rows and drops to Apply, which prepares the
 * list, picks a cell prefab and a grid shape, and starts the reveal as a named routine. While that
 * runs, isDirect is set, which turns draw clicks away and records that the sub audio is on.
 * EndReveal undoes both, whether the reveal finishes, is replaced, or the popup closes or is
 * disabled.
 */
#include "shop/gacha/results/gacha_result_popup.h"

#include <algorithm>

#include "base/format.h"
#include "base/prefs.h"
#include "core/schema/rows/gacha.h"
#include "core/store/rows.h"
#include "engine/canvas/grid_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/model/equip_utility.h"
#include "shop/gacha/results/gacha_result_item_view.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/node_extensions.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

constexpr std::string_view kSkipKey = "isGachaSkip";
constexpr std::string_view kReveal = "CoReveal";
constexpr float kOriginDirectTime = 0.02f;
constexpr float kRareHoldSeconds = 2;
/// From this many cells on, they appear ten at a time.
constexpr int kLargeDraw = 500;
constexpr int kCellsPerLargeStep = 10;
constexpr size_t kSmallDrawButtons = 3;
constexpr float kPopLegs[] = {1.1f, 0.8f, 0.9f};
constexpr float kPopLegSeconds = 0.05f;

// The legs multiply the target scale, so a cell settles at 0.9 of it. With a scale of 1.6 it goes
// to 1.76, 1.28 and then 1.44, in 0.15 seconds altogether.
void PlayPop(const Ref<Node>& cell, float scale) {
    Tween pop = Tween::Sequence(cell);
    for (const float leg : kPopLegs) {
        pop.Append(Tween::Scale(cell, leg * scale, kPopLegSeconds));
    }
}

}  // namespace

DESCRIBE(GachaResultPopup) {
    FIELDS(wallet, scrollView, grid, chipCellPrefab, equipCellPrefab, relicCellPrefab, petCellPrefab);
    FIELDS(skipMark, magParent, magMark, couponMark, diaButtonGroup, couponButtonGroup, buttonInfoList,
           couponButtonInfoList);
    // The three coupon handlers are not listed, because SetButtonInfos hands them to the buttons
    // in code.
    HANDLERS(OnGacha10Click, OnGacha50Click, OnGacha100Click, OnGacha500Click, OnGacha1000Click, OnMagClick,
             OnCouponMagClick, OnSkipDirection);
}

Ref<GachaResultPopup> GachaResultPopup::Open(const Gacha::ShopRows& shopInfoList, const Gacha::Drops& itemList) {
    Ref<GachaResultPopup> popup = PopupContainer::FindPopup<GachaResultPopup>();
    const bool isReused = static_cast<bool>(popup);
    // A new popup needs Init before Apply, since Init sets the pause between cells and the
    // fallback prefab. A reused one keeps its state and has Apply clear the old cells instead.
    if (!isReused) {
        popup = PopupContainer::CreatePopup<GachaResultPopup>();
        popup->Init();
    }
    popup->Apply(shopInfoList, itemList, isReused);
    return popup;
}

void GachaResultPopup::Init() {
    wallet->Init({"dia"});
    cellPrefab = chipCellPrefab;
    ShowSkip(IsSkip());
}

void GachaResultPopup::Apply(const Gacha::ShopRows& rows, const Gacha::Drops& items, bool isClear) {
    if (isClear) {
        // The old reveal must stop before itemList is replaced: it reads that list by index and
        // would go on adding cells to the emptied grid.
        EndReveal();
        grid->node->DestroyChildren();
    }
    shopDatas = rows;
    itemList = items;
    const auto gacha = shopDatas.empty() ? nullptr : FindRow<GachaData>(shopDatas.front()->reward_value);
    if (!gacha) {
        return;
    }
    gachaType = gacha->gacha_type;
    SetGachaButtonState();
    // The size may change here, as stacked equipment is split and chip rows are padded, so the
    // grid shape has to be chosen from the count after this step.
    itemList = Gacha::PrepareResults(gachaType, std::move(itemList));
    ChooseCellPrefab();
    const auto shape = Gacha::ResultGrid::For(gachaType, static_cast<int>(itemList.size()));
    SetGridLayout(shape);
    SetButtonInfos();
    // Starting it under a name is what lets EndReveal stop it.
    StartRoutine(kReveal, CoReveal(shape));
}

void GachaResultPopup::Close() {
    BasePopup::Close();
    EndReveal();
}

std::string GachaResultPopup::GetEquipName(const S::DropStruct& reward) {
    if (reward.reward_type != E::ItemType::character_equip) {
        return ItemName(reward.reward_type, reward.reward_value);
    }
    const auto equip = Equip::Utility::FindData(reward.reward_value, 1);
    return equip ? ToText(equip->name_text_id) : std::string();
}

// A kind outside these four keeps the prefab chosen before, which is the chip cell on a fresh
// popup.
void GachaResultPopup::ChooseCellPrefab() {
    if (gachaType == E::ItemType::chip) {
        cellPrefab = chipCellPrefab;
    } else if (gachaType == E::ItemType::equip) {
        cellPrefab = equipCellPrefab;
    } else if (gachaType == E::ItemType::relic) {
        cellPrefab = relicCellPrefab;
    } else if (gachaType == E::ItemType::pet) {
        cellPrefab = petCellPrefab;
    }
}

void GachaResultPopup::SetGridLayout(const Gacha::ResultGrid& shape) {
    // Scrolling stays off while the reveal moves the grid itself. CoReveal turns it on at the end
    // if there are enough cells.
    scrollView->SetScrollable(false);
    ExtensionContainer::SetWidth(grid->node, shape.Width());
    grid->SetPadding({.left = shape.leftPadding, .top = shape.topPadding});
    grid->SetCellSize(shape.cellSize);
    grid->SetGap(shape.spacing);
    grid->SetColumns(shape.columns);
}

Routine GachaResultPopup::CoReveal(Gacha::ResultGrid shape) {
    SoundManager::ActiveSubAudio();
    scrollView->ScrollToStart();
    isDirect = true;
    const int count = static_cast<int>(itemList.size());
    for (int index = 0; index < count; ++index) {
        co_await CoRevealCell(shape, index);
        // Below 500 cells there is a pause after each one, so 100 cells take 100 pauses. A draw of
        // 1000 pauses after indexes 9, 19 and so on, which is again 100 pauses, or 2 seconds at
        // 0.02 each.
        if (count < kLargeDraw || (index + 1) % kCellsPerLargeStep == 0) {
            co_await RealSeconds(directTime);
        }
    }
    scrollView->SetScrollable(count >= shape.scrollThreshold);
    EndReveal();
}

Routine GachaResultPopup::CoRevealCell(Gacha::ResultGrid shape, int index) {
    const auto cell = cellPrefab.Instantiate<GachaResultItemView>(grid->node);
    const bool isComplete = cell->Apply(itemList[index]);
    ExtensionContainer::SetAnchorY(grid->node, shape.RiseAt(index));
    cell->node->SetScale(shape.startScale);
    // A cell that Apply reports as incomplete takes the fly-in path and gets neither the pop nor
    // the rare notice.
    if (!isComplete) {
        co_await CoFlyIn(cell);
        co_return;
    }
    PlayPop(cell->node, shape.popScale);
    if (cell->isEquipRare || cell->isPetRare) {
        co_await CoCelebrate(cell);
    }
}

// Not even the skip switch hurries a rare find.
Routine GachaResultPopup::CoCelebrate(Ref<GachaResultItemView> cell) {
    co_await Until([&cell] { return cell->isAction; });
    // The equip flag decides the wording, even if both flags are set. GetEquipName serves pets
    // too, since it takes the name of other reward types from ItemName.
    SimpleNoti::Show(
        Format(cell->isEquipRare ? "<color=yellow>{0}</color> 장비 획득 !!" : "<color=yellow>{0}</color> 펫 획득 !!",
               GetEquipName(cell->reward)));
    if (cell->onAction) {
        cell->onAction();
    }
    co_await RealSeconds(kRareHoldSeconds);
}

Routine GachaResultPopup::CoFlyIn(Ref<GachaResultItemView> cell) {
    co_await EndOfFrame();  // the grid has placed the cell by then
    cell->SetSaveOriginPos();
    cell->OnAct(IsSkip());
    // The next cell is held back until both flags are set, because CoReveal awaits this routine.
    co_await Until([&cell] { return cell->bValue1 && cell->bValue2; });
    cell->OnSetSycnPosition();
    co_await EndOfFrame();
}

// However the reveal ends, the game's own sounds must come back.
void GachaResultPopup::EndReveal() {
    StopRoutine(kReveal);
    // The exchange clears the flag and tells whether it was set, so the sub audio is switched off
    // once per reveal although Close and OnDisable may both come here.
    if (std::exchange(isDirect, false)) {
        SoundManager::InActiveSubAudio();
    }
}

bool GachaResultPopup::IsSkip() {
    return Prefs::GetInt(kSkipKey) != 0;
}

void GachaResultPopup::ShowSkip(bool isSkip) {
    skipMark->SetActive(isSkip);
    // CoReveal reads directTime at each pause, so flipping the switch takes effect in the middle
    // of a reveal.
    directTime = isSkip ? 0 : kOriginDirectTime;
}

void GachaResultPopup::OnSkipDirection() {
    // The new value is the opposite of what the mark shows. Reading it back afterwards makes mark
    // and pause follow what is stored.
    Prefs::SetInt(kSkipKey, skipMark->IsActiveSelf() ? 0 : 1);
    ShowSkip(IsSkip());
}

void GachaResultPopup::SetButtonInfos() {
    // Buttons and rows pair by position, and the shorter list sets the limit.
    for (size_t i = 0; i < std::min(buttonInfoList.size(), shopDatas.size()); ++i) {
        buttonInfoList[i]->Apply(shopDatas[i], /*isCoupon=*/false);
    }
    for (size_t i = 0; i < std::min(couponButtonInfoList.size(), shopDatas.size()); ++i) {
        ButtonInfo& button = *couponButtonInfoList[i];
        button.onCoupon100Click = WhileAlive(&GachaResultPopup::OnCoupon100Click);
        button.onCoupon500Click = WhileAlive(&GachaResultPopup::OnCoupon500Click);
        button.onCoupon1000Click = WhileAlive(&GachaResultPopup::OnCoupon1000Click);
        button.Apply(shopDatas[i], /*isCoupon=*/true);
    }
}

void GachaResultPopup::SetGachaButtonState() {
    magParent->SetActive(gachaType != E::ItemType::relic);
    magMark->SetActive(magType == MagType::Normal);
    couponMark->SetActive(magType == MagType::Coupon);
    for (size_t i = 0; i < buttonInfoList.size(); ++i) {
        // In Normal mode the buttons from index 3 on appear; in the other modes 0 to 2 do.
        buttonInfoList[i]->SetActive((magType == MagType::Normal) != (i < kSmallDrawButtons));
    }
    diaButtonGroup->SetActive(magType != MagType::Coupon);
    couponButtonGroup->SetActive(magType == MagType::Coupon);
}

void GachaResultPopup::ToggleMag(MagType type) {
    // Pressing the active switch again returns to the small draws, and pressing the other one goes
    // straight over to it. A reused popup keeps the choice, since Apply does not reset it.
    magType = magType == type ? MagType::None : type;
    SetGachaButtonState();
}

void GachaResultPopup::DrawAgain(size_t button, const Gacha::DrawAction& draw) {
    if (!isDirect) {
        buttonInfoList.at(button)->DrawIfAffordable(draw, shopDatas);
    }
}

void GachaResultPopup::DrawAgainByCoupons(const ButtonInfo::CouponStack& stack, const Gacha::DrawAction& draw) {
    if (isDirect) {
        return;
    }
    if (!stack || stack->count < Gacha::kCouponsAtOnce) {
        SimpleNoti::Show("쿠폰이 부족합니다");
    } else if (draw) {
        draw(shopDatas);
    }
}

}  // namespace asteron
