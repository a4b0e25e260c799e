/*
 * Runs the card page of the upgrade popup. Enter shows a starting card and sets up the hero
 * toggles; from then on callbacks lead a picked hero to ShowHero and a picked grade to ShowGrade.
 * Both take their cards from BuffCardManager, while the page itself holds the selected hero's
 * player row. The request handlers find the page anew through Shown and RefreshNotices instead of
 * keeping a pointer, so an answer may arrive after the popup has closed.
 */
#include "companions/cards/upgrade_buff_card_tab_view.h"

#include "app/guides/guide_ui.h"
#include "companions/cards/buff_card_character_ui_info.h"
#include "companions/cards/buff_card_collection_popup.h"
#include "companions/cards/buff_card_grade_ui_info.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/cards/buff_card_ui_info.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "heroes/info/stat_power_popup.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

DESCRIBE(UpgradeBuffCardTabView) {
    FIELDS(buffCardCharacterUIInfo, buffCardUIInfo, buffCardGradeUIInfoList, charToggleGroup);
    HANDLERS(OnBuffCardCollectionPopupClick, OnToolTipPowerClick);
}

Ref<UpgradeBuffCardTabView> UpgradeBuffCardTabView::Shown() {
    const auto popup = PopupContainer::FindPopup<UpgradePopup>();
    // An open popup is not enough: with another of its tabs in front the result is null, and
    // callers skip the redraw and the animations.
    return popup && popup->buffCardTabView->node->IsActiveSelf() ? popup->buffCardTabView : nullptr;
}

void UpgradeBuffCardTabView::RefreshNotices(const std::string& heroKey) {
    // Does not go through Shown, so the dots are updated even while another tab of the popup is in
    // front.
    if (const auto popup = PopupContainer::FindPopup<UpgradePopup>()) {
        popup->buffCardTabView->UpdateNotiByCharacter(ShownHeroOf(heroKey));
        popup->GetToggleInfo(UpgradePopup::ToggleType::BuffCard)->RefreshNotice();
    }
}

void UpgradeBuffCardTabView::Enter() {
    Init(BuffCardManager::Instance().GetBuffCardInfo("RiZuru_", "1"));
    SetActive(true);
    GuideUI::Open(Guide::Type::Card);
}

void UpgradeBuffCardTabView::Exit() {
    charToggleGroup->Clear();
    SetActive(false);
}

void UpgradeBuffCardTabView::Init(const std::shared_ptr<BuffCardInfo>& card) {
    // If the card is null, ShowHero leaves the page as it was, and the toggles are still set up.
    ShowHero(card);
    InitToggleInfo();
}

void UpgradeBuffCardTabView::InitToggleInfo() {
    // The callbacks are set before the group's Init, so that they are in place for whatever it
    // triggers. OnRefreshNoti is static and uses no page; OnEnterToggleInfo is a member and is
    // therefore wrapped in WhileAlive.
    charToggleGroup->onRefreshNoti = OnRefreshNoti;
    charToggleGroup->onEnterToggleInfo = WhileAlive(&UpgradeBuffCardTabView::OnEnterToggleInfo);
    charToggleGroup->isTapSounded = true;
    charToggleGroup->Init();
}

void UpgradeBuffCardTabView::OnEnterToggleInfo(Upgrade::CharacterType type) {
    // The type's name plus an underscore is the hero key: RiZuru gives "RiZuru_".
    const std::string heroKey = Format("{0}_", type);
    // Null for a hero that is not owned. Its cards are shown all the same; only the power tooltip
    // depends on this row.
    curSelectCharData = NetDataUtil::GetPlayerCharacterDataByController(heroKey);
    // Opens on the grade last shown for this hero, as the manager remembers it.
    ShowHero(BuffCardManager::Instance().GetBuffCardInfo(heroKey));
}

bool UpgradeBuffCardTabView::OnRefreshNoti(const Row<CharacterData>& hero) {
    const BuffCardManager& cards = BuffCardManager::Instance();
    return cards.IsExistNewBuffCardByCharacter(hero) || cards.IsExistCollectionRewardByCharacter(hero);
}

void UpgradeBuffCardTabView::ShowHero(const std::shared_ptr<BuffCardInfo>& card) {
    if (!card) {
        return;
    }
    buffCardCharacterUIInfo->Init(card);
    buffCardUIInfo->Init(card);

    const auto cards = BuffCardManager::Instance().GetBuffCardInfoList(card->HeroKey());
    // Cards and buttons are paired in table order until the shorter list ends: with seven cards
    // and six buttons, the seventh card gets none.
    for (size_t i = 0; i < cards.size() && i < buffCardGradeUIInfoList.size(); ++i) {
        BuffCardGradeUIInfo& button = *buffCardGradeUIInfoList[i];
        button.Init(cards[i]);
        // Through these callbacks a button reaches what belongs to the page: its sibling buttons
        // and the large card.
        button.onChangedGradeUIInfoList = WhileAlive(&UpgradeBuffCardTabView::RefreshGradeButtons);
        button.onChangedCardUIInfo = WhileAlive(&UpgradeBuffCardTabView::ShowGrade);
    }
}

void UpgradeBuffCardTabView::ShowGrade(const std::string& grade) {
    if (const auto card =
            BuffCardManager::Instance().GetBuffCardInfoByGrade(buffCardCharacterUIInfo->HeroKey(), grade)) {
        buffCardUIInfo->Init(card);
    }
}

void UpgradeBuffCardTabView::Refresh() {
    buffCardCharacterUIInfo->Refresh();
    buffCardUIInfo->Refresh();
    RefreshGradeButtons();
}

void UpgradeBuffCardTabView::RefreshGradeButtons() {
    for (const Ref<BuffCardGradeUIInfo>& button : buffCardGradeUIInfoList) {
        button->Refresh();
    }
}

void UpgradeBuffCardTabView::UpdateNotiByCharacter(const Row<CharacterData>& hero) {
    for (const Ref<CharToggleInfo>& toggle : charToggleGroup->infos) {
        // Compares chip ids instead of rows, so another row with the same chip id finds the toggle
        // too. The search ends at the first match.
        if (toggle->charData->chip_id == hero->chip_id) {
            return toggle->UpdateNoti();
        }
    }
}

void UpgradeBuffCardTabView::MoveTweenGradeUIByEnchantAll(const Gains& levels) {
    ShowGains(levels, &BuffCardGradeUIInfo::MoveTweenIncreaseLevelByEnchant);
}

void UpgradeBuffCardTabView::MoveTweenGradeUIByCombineAll(const Gains& copies) {
    ShowGains(copies, &BuffCardGradeUIInfo::MoveTweenGetCountByCombine);
}

void UpgradeBuffCardTabView::ShowGains(const Gains& gains, void (BuffCardGradeUIInfo::*show)(int)) {
    for (const Ref<BuffCardGradeUIInfo>& button : buffCardGradeUIInfoList) {
        // Gains are keyed by table id. A button without a card, or whose card is not in the
        // answer, is passed over; a gain without a button here is simply not animated.
        const auto& card = button->charBuffCardInfo;
        if (const int* gain = card ? gains.Find(card->charCardData->id) : nullptr) {
            (*button.*show)(*gain);
        }
    }
}

void UpgradeBuffCardTabView::OnBuffCardCollectionPopupClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Opens for the hero on display, owned or not.
    PopupContainer::CreatePopup<BuffCardCollectionPopup>()->Init(buffCardCharacterUIInfo->HeroKey());
}

void UpgradeBuffCardTabView::OnToolTipPowerClick() {
    // Without an owned hero selected the click does nothing, not even a sound.
    if (curSelectCharData) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        StatPowerPopup::Open(curSelectCharData);
    }
}

}  // namespace asteron
