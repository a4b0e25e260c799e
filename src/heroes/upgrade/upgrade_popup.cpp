/*
 * Builds the upgrade popup on two state managers, one for the toggles and one for the pages. A tap
 * changes the toggle state, the toggle's Enter calls back into the popup, and the popup then
 * changes the page. The pages are therefore registered before the first toggle is entered. Closing
 * has two parts: Close acts at once, while Clear waits as an exit callback and brings quests, team
 * stats and damage buffs up to date.
 */
#include "heroes/upgrade/upgrade_popup.h"

#include "base/runs.h"
#include "battle/damage/damage_calculator.h"
#include "battle/laboratory/ingame_upgrade_popup.h"
#include "battle/team/character_manager.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/cards/upgrade_buff_card_tab_view.h"
#include "companions/lab/upgrade_ample_lab_tab_view.h"
#include "engine/layout/describe.h"
#include "heroes/upgrade/upgrade_char_tab_view.h"
#include "quests/main_quest/main_quest_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/common_tool_tip_ui.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

constexpr int kHelpFontSize = 20;

}  // namespace

/// The page that holds the laboratory, which is also a popup of its own.
class UpgradeLabTabView : public Component, public IState {
    COMPONENT(UpgradeLabTabView, Component);

    // The page is switched on before its owner enters and off only after the owner has left, so
    // the laboratory does both on an active page.
    void Enter() override {
        SetActive(true);
        owner->Enter();
    }

    void Execute() override {}

    void Exit() override {
        owner->Exit();
        SetActive(false);
    }

    Ref<IngameUpgradePopup> owner;
};

DESCRIBE(UpgradeLabTabView) {
    FIELDS(owner);
}

DESCRIBE(UpgradePopup) {
    FIELDS(toggleInfoList, characterTabView, laboratoryTabView, buffCardTabView, ampleLabTabView, goToolTip, wallet);
    HANDLERS(OnToolTipClick);
}

Ref<UpgradePopup> UpgradePopup::Open() {
    const Ref<UpgradePopup> popup = PopupContainer::CreatePopup<UpgradePopup>();
    popup->Init();
    return popup;
}

void UpgradePopup::Init() {
    OnEnter();
    wallet->Init({"gold", "dia"});
    tabPageMgr.Add(TabType::Character, characterTabView);
    tabPageMgr.Add(TabType::Laboratory, laboratoryTabView);
    tabPageMgr.Add(TabType::BuffCard, buffCardTabView);
    tabPageMgr.Add(TabType::AmpleLab, ampleLabTabView);
    // Entering the hero toggle further down asks for this same page again through
    // OnEnterToggleInfo, that time without force.
    tabPageMgr.ChangeState(TabType::Character, /*forced=*/true);

    AddToggleInfo(ToggleType::Character, "캐릭터");
    AddToggleInfo(ToggleType::Laboratory, "연구소");
    AddToggleInfo(ToggleType::BuffCard, "버프 카드");
    AddToggleInfo(ToggleType::AmpleLab, "실험실");
    toggleMgr.ChangeState(ToggleType::Character, /*forced=*/true);

    // Clear is static, so it needs nothing from the popup when it runs.
    onExitCallBack.Add(Clear);
    isOpen = true;
}

Ref<UpgradeToggleInfo> UpgradePopup::AddToggleInfo(ToggleType toggleType, const std::string& text) {
    // The list has to stand in the order of the enum, from Character at 0 to AmpleLab at 3. A list
    // that is too short makes at() throw.
    const Ref<UpgradeToggleInfo> toggle = toggleInfoList.at(static_cast<size_t>(toggleType));
    // The type has to be set before RefreshNotice, which chooses by it what the mark stands for.
    toggle->eToggleType = toggleType;
    toggle->onToggleInfoClick = WhileAlive(&UpgradePopup::OnToggleInfoClick);
    toggle->onEnterToggleInfo = WhileAlive(&UpgradePopup::OnEnterToggleInfo);
    toggle->SetTextToggle(text);
    toggle->RefreshNotice();
    toggleMgr.Add(toggleType, toggle);
    return toggle;
}

Ref<UpgradeToggleInfo> UpgradePopup::GetToggleInfo(ToggleType tType) const {
    return toggleMgr.Find<UpgradeToggleInfo>(tType);
}

void UpgradePopup::OnEnterToggleInfo(ToggleType toggleType) {
    // END only closes the enum and has no page, so it is logged and the current page stays.
    if (toggleType >= ToggleType::END) {
        Log::Error("잘못된 값의 탭입니다...");
        return;
    }
    tabPageMgr.ChangeState(toggleType);
}

void UpgradePopup::OnToolTipClick() {
    if (const auto help = CommonToolTipUI::Open(goToolTip)) {
        help->Apply("desc_upgrade_popup", /*bUseTextID=*/true, kHelpFontSize, TextAnchor::UpperLeft);
    }
}

void UpgradePopup::Close() {
    // The flag drops here, when closing begins, and not with Clear after the slide-out.
    isOpen = false;
    OnExit();
    NoticeManager::RefreshMission();
    if (EnemyManager::instance) {
        EnemyManager::instance->RefreshDanyangPassive();
    }
    // Leaving the lab marks it as seen, so closing on it leaves it too.
    if (tabPageMgr.IsState(TabType::AmpleLab)) {
        // The notice of the lab is put out by UpgradeToggleInfo::Exit, which is why the toggles
        // are destroyed along with the pages.
        tabPageMgr.Destroy();
        toggleMgr.Destroy();
    }
}

// Nothing here knows which page was used or whether anything was bought, so every goal and buff
// listed is gone through at each closing. The character manager is tested first because the popup
// can also close while there is none.
void UpgradePopup::Clear() {
    NoticeManager::Refresh(NType::Character_);
    for (const char* goal :
         {"RIZURU_ATTACK_STAT", "RIZURU_LEVEL", "B_LEVEL", "PEARL_LEVEL", "TEAM_TOTAL_LEVEL_COUNT", "CARD_LEVEL_UP"}) {
        MainQuestManager::Check(goal);
    }
    if (CharacterManager::instance) {
        CharacterManager::instance->RefreshCharacterStatAll();
    }
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::Passive);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::AmpleLab);
}

DESCRIBE(UpgradeToggleInfo) {
    FIELDS(notiObj);
    PROPERTIES(enableColor, disEnableColor);
}

void UpgradeToggleInfo::Enter() {
    ShowSelected(true);
    RefreshNotice();
    // The callback comes last, when the toggle already looks selected, and a toggle that
    // AddToggleInfo has not set up has none.
    if (onEnterToggleInfo) {
        onEnterToggleInfo(eToggleType);
    }
}

void UpgradeToggleInfo::Exit() {
    ShowSelected(false);
    if (eToggleType == UpgradePopup::ToggleType::AmpleLab) {
        if (const auto notice = NoticeManager::GetNoti(NType::AmpleLab_)) {
            // The notice is made invalid before RefreshNotice below reads it, so the mark goes out
            // in the same call.
            notice->SetValid(false);
        }
    }
    RefreshNotice();
}

void UpgradeToggleInfo::OnToggleInfoClick() {
    // The sound belongs to the tap on the toggle; a page changed from code through
    // UpgradePopup::OnToggleInfoClick does not pass here.
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    ToggleInfo::OnToggleInfoClick();
}

// Only the lab and the buff cards drive their mark here; on the other two toggles it stays as it
// was. For the buff cards either a new card or a collection reward that waits is enough to light
// it.
void UpgradeToggleInfo::RefreshNotice() {
    if (eToggleType == UpgradePopup::ToggleType::AmpleLab) {
        notiObj->SetActive(NoticeManager::IsLit(NType::AmpleLab_));
    } else if (eToggleType == UpgradePopup::ToggleType::BuffCard) {
        const BuffCardManager& cards = BuffCardManager::Instance();
        notiObj->SetActive(cards.IsExistNewBuffCardByCharacterAll() || cards.IsExistCollectionRewardByCharacterAll());
    }
}

// Awake calls this too, so a toggle starts in its unselected colours before any state is entered.
void UpgradeToggleInfo::ShowSelected(bool isSelected) {
    SetActiveSelect(isSelected);
    SetColorText(isSelected ? enableColor : disEnableColor);
    SetColorBG(isSelected ? enableColor : disEnableColor);
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(UpgradePopup::isOpen);

}  // namespace

}  // namespace asteron
