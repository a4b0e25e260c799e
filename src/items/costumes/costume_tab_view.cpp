/*
 * Runs the costume tab: it fills a list of pooled cards for the chosen hero, writes the totals and
 * starts a server routine for each accepted tap. Choosing a hero leads to OnEnterToggleInfo, which
 * rebuilds the cards and binds their callbacks to the handlers here. Two redraws must be kept
 * apart: RefreshUI redraws from the states that the cards hold, while RefreshCards makes each card
 * look up its state again and so ends any spin.
 */
#include "items/costumes/costume_tab_view.h"

#include "app/guides/feature_guides.h"
#include "core/rules/costume_bonuses.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/canvas/scroll_view.h"
#include "engine/layout/describe.h"
#include "items/costumes/costume_item_view.h"
#include "items/costumes/skein_exchange.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/pools/optimize_pool.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr int kPoolSize = 6;

}  // namespace

DESCRIBE(CostumeTabView) {
    FIELDS(filterGroupUI, scroll, goPrefab, goRoot, label_Skein, label_KillCount, label_KillReward, label_CostumeStat,
           label_CostumeBonusStat);
    HANDLERS(OnChangeSkein);
}

void CostumeTabView::Enter() {
    SetActive(true);
    Init();
    if (!PlayerInfo()->is_skein) {
        // Finishing the guide calls OnTutorial, whose request brings the flag tested here.
        Guide::CostumeGuideUI::Open()->onTuto = WhileAlive(&CostumeTabView::OnTutorial);
    }
}

void CostumeTabView::Exit() {
    SetActive(false);
    filterGroupUI->Clear();
}

void CostumeTabView::Init() {
    // Init runs at each Enter, but the pool is made once and kept.
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, goPrefab, kPoolSize, kPoolSize);
    }
    // Set before the group's Init, so that a hero chosen during that call already reaches the
    // handler.
    filterGroupUI->onEnterToggleInfo = WhileAlive(&CostumeTabView::OnEnterToggleInfo);
    filterGroupUI->Init();
    // Bound to RefreshUI and not to RefreshCards, since the wallet changes often and a full
    // refresh would stop a spinning reel each time.
    ListenWhileEnabled(Ui::Events().wealthChanged, &CostumeTabView::RefreshUI);
    RefreshUI();
}

void CostumeTabView::OnEnterToggleInfo(Upgrade::CharacterType type) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The old cards go back to the pool before the list forgets them, and the new ones may be the
    // same objects. That is why every callback is bound again and Apply runs with isRefresh false,
    // which resets the step and the figure.
    goPool->Remove(goRoot);
    lstItemUIs.clear();
    const auto count = std::ssize(CostumesOf(EnumName(type) + "_"));
    // Costumes are numbered from 1, as CostumeState::Of expects. A hidden costume gets a card too,
    // which Apply then switches off.
    for (int index = 1; index <= count; ++index) {
        const auto card = goPool->AddChild<CostumeItemView>(goRoot);
        card->onEquip = WhileAlive(&CostumeTabView::OnEquip);
        card->on1LevelUp = WhileAlive(&CostumeTabView::OnLevelUp);
        card->on10LevelUp = WhileAlive(&CostumeTabView::OnLevelUp10);
        card->onChangeSlot = WhileAlive(&CostumeTabView::OnChangeSlot);
        card->onMoveCostumeShop = onMoveCostumeShop;
        card->Apply(type, index, /*isRefresh=*/false);
        lstItemUIs.push_back(card);
    }
    scroll->SetNormalizedPosition(0);
}

void CostumeTabView::RefreshCards() {
    for (const Ref<CostumeItemView>& card : lstItemUIs) {
        card->Refresh();
    }
}

void CostumeTabView::RefreshUI() {
    using namespace CommonUtil;
    for (const Ref<CostumeItemView>& card : lstItemUIs) {
        card->RefreshUI();
    }
    label_Skein->SetText(Format("{0}개 보유", PlayerInfo()->skein));
    label_CostumeStat->SetText(Format(
        "공격력 +{0}% / 치명타 대미지 +{1}% / 체력 +{2}%", GetCostumeLevelBonus(E::StatType::attack),
        ToString(GetCostumeLevelBonus(E::StatType::critical_damage), "F2"), GetCostumeLevelBonus(E::StatType::hp)));
    label_CostumeBonusStat->SetText(Format("전체 최종 대미지 +{0}% / 초강타 대미지 +{1}%", GetCostumeFinalDamagePer(),
                                           GetCostumeSuperCriticalDamagePer()));
    // Without exchange data the two kill labels keep their last text.
    if (const auto exchange = SkeinExchange::Current()) {
        label_KillCount->SetText(
            Format("이인종 {0} 마리 처치 ({1}마리 당 1개)", exchange->kills, exchange->killsPerSkein));
        label_KillReward->SetText(Format("실타래 {0}개 교환 가능", exchange->skeins));
    }
}

// Finds the card by the id of the owned row and not by a remembered card, for the list may show
// another hero by the time the answer arrives; then nothing matches and no reel is touched.
void CostumeTabView::StopReel(const std::string& costumeId) {
    for (const Ref<CostumeItemView>& card : lstItemUIs) {
        if (const auto& shown = card->State().pCostumeData; shown && shown->id == costumeId) {
            card->ShowRolledOption();
        }
    }
}

void CostumeTabView::OnEquip(const CostumeState& costume) {
    // CoEquip and TakeWorn read the hero's row without a check of their own, so a state without
    // one must stop here.
    if (costume.pCharData) {
        StartRoutine(CoEquip(costume));
    }
}

void CostumeTabView::OnLevelUp(const CostumeState& costume) {
    StartRoutine(CoLevelUp(costume.pCostumeData, 1));
}

void CostumeTabView::OnLevelUp10(const CostumeState& costume) {
    // The step is worked out at the tap: at level 95 of 100 the request asks for 5 levels.
    StartRoutine(CoLevelUp(costume.pCostumeData, costume.LevelUp()));
}

void CostumeTabView::OnChangeSlot(const CostumeState& costume) {
    StartRoutine(CoChangeSlot(costume));
}

void CostumeTabView::OnTutorial() {
    StartRoutine(CoTutorial());
}

void CostumeTabView::OnChangeSkein() {
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    const auto exchange = SkeinExchange::Current();
    if (!exchange) {
        return;
    }
    // With too few kills for even one skein the player gets a hint, and no request is sent.
    if (exchange->skeins <= 0) {
        return SimpleNoti::Show("이인종 처치를 더 해주세요..!!");
    }
    StartRoutine(CoChangeSkein());
}

}  // namespace asteron
