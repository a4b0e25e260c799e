/*
 * Shows the pieces of one part as cards and keeps the part buttons, grade overview, team power and
 * compose-all button in step with them. Init and Apply prepare the tab, then Enter and Exit
 * alternate. Cards report taps through the callbacks set in ConnectCard; the handlers check
 * ownership and price, change the model and then redraw what is affected. The current filter
 * decides which list Items returns, so whatever depends on the old part has to run before it
 * changes.
 */
#include "items/equipment/common_equip_tab_view.h"

#include <algorithm>
#include <array>

#include "core/rules/final_stats.h"
#include "core/rules/rule_hooks.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "items/equipment/equip_grid.h"
#include "items/equipment/equip_growth.h"
#include "items/equipment/equip_item_view.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

/// Scaled seconds between the levels of a held button.
constexpr float kHeldLevelInterval = 0.2f;

/// In the order of the parts.
constexpr std::array kComposeAllLabels = {"장갑\n일괄 합성", "아이웨어\n일괄 합성", "인이어\n일괄 합성",
                                          "방탄복\n일괄 합성"};

// A cost equal to the coins held passes. It takes no coins, and it shows the notice itself, so a
// caller only has to stop.
bool CheckCoins(const BigInteger& cost) {
    const bool isEnough = cost <= PlayerInfo()->equip_coin;
    if (!isEnough) {
        SimpleNoti::ShowText("noti_need_more_goods");
    }
    return isEnough;
}

}  // namespace

DESCRIBE(CommonEquipTabView) {
    FIELDS(filterInfoPrefab, filterInfoRoot, cardList, overviewList, teamPowerText, allEnchantBtnText, allBtnObj,
           go100LvUpBtnGroup, go100LvUpBtnRoot);
    HANDLERS(OnAllEnchantBtnClick, OnAllQuickEquipBtnClick, OnClose100LvBtn);
}

void CommonEquipTabView::Init() {
    curFilterType = DEFAULT_EQUIP_FILTER;
}

// Buttons are appended to equipFilterInfo, so a second call would leave two for each part.
void CommonEquipTabView::Apply() {
    StopNavigation();
    for (const Equip::PartsType part : Equip::kParts) {
        const auto button = filterInfoPrefab.Instantiate<EquipFilterInfo>(filterInfoRoot);
        button->onFilterInfoClick = WhileAlive(&CommonEquipTabView::OnFilterInfoClick);
        button->Apply(part, part == curFilterType);
        equipFilterInfo.push_back(button);
    }
    // The cards and the team's power are filled by Enter, which always follows: filling them here too doubled the
    // cost of opening the popup.
    OnFilterInfoClick(DEFAULT_EQUIP_FILTER);
}

// Sets the filter directly, because OnFilterInfoClick returns early for the part that is already
// chosen and otherwise plays the click sound.
void CommonEquipTabView::Enter() {
    SetActive(true);
    curFilterType = DEFAULT_EQUIP_FILTER;
    Refresh();
}

// The lifted button goes back to its card before the tab is hidden, and leaving the filter marks
// the current part's notice as checked.
void CommonEquipTabView::Exit() {
    OnClose100LvBtn();
    LeaveFilter();
    SetActive(false);
}

const EquipInfoList& CommonEquipTabView::Items() const {
    return EquipManager::GetEquipInfoList(EnumName(curFilterType));
}

void CommonEquipTabView::Refresh() {
    ShowCards();
    AdjustAroundCards();
}

void CommonEquipTabView::Adjust() {
    AdjustCards();
    AdjustAroundCards();
}

// Touches only the cards the list has built. The others get the present state when they are
// applied.
void CommonEquipTabView::AdjustCards() {
    for (const Ref<EquipItemView>& card : cardList->Cells<EquipItemView>()) {
        card->Adjust();
    }
}

void CommonEquipTabView::AdjustAroundCards() {
    RefreshFilters();
    ShowOverview();
    SetTeamPower();
    UpdateAllButton();
}

void CommonEquipTabView::AdjustEnchant(const Row<EquipInfo>& made) {
    for (const Ref<EquipItemView>& card : cardList->Cells<EquipItemView>()) {
        card->Adjust();
        if (card->equipInfo == made) {
            card->DOActEffectEnchant();
        }
    }
    // During compose-all this part is held back, and OnAllEnchantBtnClick does it once at the end.
    // Five compositions then raise one stats event instead of five.
    if (!isAllEnchant) {
        Rules::Events().heroStatsChanged();
        AdjustAroundCards();
    }
}

void CommonEquipTabView::ShowCards() {
    // The callback holds its own copy of the list, so cards built later still match the size given
    // here.
    cardList->Show<EquipItemView>(Items().size(), [this, items = Items()](EquipItemView& card, int index) {
        ConnectCard(card);
        card.Apply(items[index]);
    });
}

void CommonEquipTabView::ConnectCard(EquipItemView& card) {
    card.onCharEquipGachaClick = WhileAlive(&CommonEquipTabView::OnCharEquipGachaClick);
    card.onEquipBtnClick = WhileAlive(&CommonEquipTabView::OnEquipBtnClick);
    card.onEnchantBtnClick = WhileAlive(&CommonEquipTabView::OnEnchantBtnClick);
    card.on100LevelBtnClick = WhileAlive(&CommonEquipTabView::On100LvUpBtnClick);
    card.onLevelBtnClick = WhileAlive(&CommonEquipTabView::OnLevelBtnClick);
    card.onLevelBtnUnClick = WhileAlive(&CommonEquipTabView::OnLevelBtnUnClick);
    card.onShow100LvBtn = WhileAlive(&CommonEquipTabView::OnShow100LvBtn);
    card.onClose100LvBtn = WhileAlive(&CommonEquipTabView::OnClose100LvBtn);
}

void CommonEquipTabView::RefreshFilters() {
    for (const Ref<EquipFilterInfo>& button : equipFilterInfo) {
        button->Refresh(button->filterType == curFilterType);
    }
}

void CommonEquipTabView::SetTeamPower() {
    teamPowerText->SetText("팀 전투력 " + ExtensionContainer::ToShortString(CommonUtil::GetTeamTotalPower()));
}

void CommonEquipTabView::UpdateAllButton() {
    // The part's enum value is the index, so the labels must follow the enum's order. A part
    // without a label makes at() throw.
    allEnchantBtnText->SetText(kComposeAllLabels.at(static_cast<size_t>(curFilterType)));
    // With no pieces the button keeps the state it had.
    if (!Items().empty()) {
        allBtnObj->SetActive(std::ranges::any_of(Items(), &EquipInfo::CanCompose));
    }
}

void CommonEquipTabView::OnFilterInfoClick(Equip::PartsType part) {
    if (part == curFilterType) {
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Must precede the change of curFilterType, since LeaveFilter finds the button to close by the
    // old part.
    LeaveFilter();
    curFilterType = part;
    StopNavigation();
    RefreshFilters();
    ShowCards();
    ShowOverview();
    UpdateAllButton();
}

void CommonEquipTabView::LeaveFilter() {
    for (const Ref<EquipFilterInfo>& button : equipFilterInfo) {
        if (button->filterType == curFilterType) {
            button->Exit();
        }
    }
}

// The result tells CoLevelUp whether to go on. A piece not owned ends it silently, while the top
// level and a lack of coins each show a notice.
bool CommonEquipTabView::LevelUp(const Ref<EquipItemView>& card, const Row<EquipInfo>& item) {
    if (!item->IsHaving()) {
        return false;
    }
    if (item->IsMaxLevel()) {
        SimpleNoti::ShowText("noti_max_level");
        return false;
    }
    // Worked out anew for each level from the current one, and the same amount that was checked is
    // then handed to BuyLevels.
    const BigInteger cost = Equip::Utility::GetNeedCoinToLvUp(item, item->Level());
    if (!CheckCoins(cost)) {
        return false;
    }
    if (card) {
        card->DOActLevelUpEffect();
    }
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    Equip::BuyLevels(*item, {.levels = 1, .needCoin = cost});
    AdjustCards();
    SetTeamPower();
    return true;
}

// The first level is bought at once and the next after each wait: at 0, 0.2 and 0.4 seconds. When
// LevelUp refuses, the loop ends but isPress stays true, so further presses do nothing until the
// release.
Routine CommonEquipTabView::CoLevelUp(Ref<EquipItemView> card, Row<EquipInfo> item) {
    isPress = true;
    while (LevelUp(card, item)) {
        co_await Seconds(kHeldLevelInterval);
    }
}

void CommonEquipTabView::OnLevelBtnClick(const Ref<EquipItemView>& card, const Row<EquipInfo>& item) {
    if (!isPress) {
        coLevelUp.Stop();
        coLevelUp = StartRoutine(CoLevelUp(card, item));
    }
}

// Stops the loop at its wait. Levels already bought stay bought.
void CommonEquipTabView::OnLevelBtnUnClick() {
    coLevelUp.Stop();
    isPress = false;
}

// All or nothing: coins for only a part of the batch buy none of it.
void CommonEquipTabView::On100LvUpBtnClick(const Row<EquipInfo>& item) {
    if (!item->IsHaving()) {
        return;
    }
    if (const Equip::LevelBatch batch = Equip::Utility::LevelUp100(item); CheckCoins(batch.needCoin)) {
        Equip::BuyLevels(*item, batch);
        Adjust();
    }
}

void CommonEquipTabView::OnShow100LvBtn(const Ref<EquipItemView>& card) {
    cardList->SetOffset(cardList->Offset());  // stops the glide, so that the card stays under its button
    // Remembered so that OnClose100LvBtn can return the button to this card after it moves to the
    // layer above the list.
    curItemUI = card;
    go100LvUpBtnGroup->SetActive(true);
    card->lvUp100BtnObj->SetActive(true);
    card->lvUp100BtnObj->SetParentInPlace(go100LvUpBtnRoot);
}

void CommonEquipTabView::OnClose100LvBtn() {
    go100LvUpBtnGroup->SetActive(false);
    // The member is cleared before OnClose runs, so a call that comes back here through
    // onClose100LvBtn finds no card and ends. With nothing lifted, as often on Exit, only the
    // layer is hidden.
    if (const Ref<EquipItemView> card = std::exchange(curItemUI, nullptr)) {
        card->OnClose();
        card->lvUp100BtnObj->SetParentInPlace(card->node);
    }
}

void CommonEquipTabView::OnEnchantBtnClick(const Row<EquipInfo>& item) {
    if (!item->IsHaving()) {
        return;
    }
    if (!item->IsFullStack()) {
        SimpleNoti::Show("장비가 부족합니다.");
        SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
    const Row<EquipInfo> next = EquipManager::GetNextGradeEquipInfo(item->EquipType(), item->EquipTID());
    // At the highest grade there is nothing to compose into, so the stack is left untouched.
    if (!next) {
        SimpleNoti::ShowText("noti_max_grade");
        return;
    }
    Equip::Compose(*item, *next);
    // Passes the piece that was made, not the one used up, because its card is the one that plays
    // the effect.
    AdjustEnchant(next);
}

// The list runs from the lowest grade up, so one pass also composes what it has just made.
void CommonEquipTabView::OnAllEnchantBtnClick() {
    if (Items().empty()) {
        return;
    }
    // Keeps AdjustEnchant from raising the stats event and redrawing the surroundings for each
    // piece.
    isAllEnchant = true;
    for (const Row<EquipInfo>& item : Items()) {
        // Checked here because OnEnchantBtnClick would show a notice and play the alert for each
        // piece that is short.
        if (item->CanCompose()) {
            OnEnchantBtnClick(item);
        }
    }
    isAllEnchant = false;
    Rules::Events().heroStatsChanged();
    Adjust();
}

}  // namespace asteron
