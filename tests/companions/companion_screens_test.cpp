/*
 * Plays the companion screens of a running game (pet panel, lab, cards and pets) and checks them
 * when things happen in an awkward order. Most tests open a page through the real buttons, then
 * call the view directly for steps that must fall within one frame. Others feed in server answers
 * by hand or compare a hero's computed figures before and after.
 */
#include "app/hud/game_scene_ui.h"
#include "battle/damage/damage_calculator.h"
#include "companions/cards/buff_card_grade_ui_info.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/cards/buff_card_ui_info.h"
#include "companions/cards/card_requests.h"
#include "companions/cards/upgrade_buff_card_tab_view.h"
#include "companions/lab/ample_lab_manager.h"
#include "companions/lab/upgrade_ample_lab_tab_view.h"
#include "core/rules/final_stats.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/cards.h"
#include "core/store/net_data_util.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/text.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "items/counting/player_counting_manager.h"
#include "net/response.h"
#include "tests/support/played_game.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/popups/popup_container.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

class CompanionScreens : public PlayedGame {
protected:
    CompanionScreens() : PlayedGame("late") {}

    /// Opens a page of the upgrade popup and closes the guide that greets it.
    Ref<UpgradePopup> OpenUpgradePage(const std::string& tab, const std::string& guide) {
        // The guide covers the page on the first visit, so it has to be gone before a test can use
        // the page itself.
        Play("login\ntap HeroUpgradeButton\nwait 1\ntap " + tab);
        Play("wait-for " + guide + "/Next 20\ntap " + guide + "/Next\nwait-gone " + guide);
        return PopupContainer::FindPopup<UpgradePopup>();
    }

    static BigInteger Syringes() { return PlayerInfo()->ample_syringe; }
};

TEST_F(CompanionScreens, ThePresentPanelHearsTheWalletOnlyWhileShown) {
    Play("login");
    const Ref<Node> panel = GameSceneUI::Instance()->node->Find("PetPresent");
    const Ref<Text> kills = panel->GetComponentsInChildren<Text>().back();
    // Several visits show whether a listener is left behind by any of them. After the last one the
    // panel is hidden, so the wallet event must leave the old text alone; showing the panel again
    // is what brings the new count.
    for (int visit = 0; visit < 3; ++visit) {
        panel->SetActive(true);
        panel->SetActive(false);
    }
    PlayerCountingManager::SetCount(CountingType::KILL_ENEMY_FOR_STAGE_PET, 12345);
    Ui::Events().wealthChanged();
    EXPECT_EQ(kills->GetText(), "(25000/10000)");

    panel->SetActive(true);
    EXPECT_EQ(kills->GetText(), "(12345/10000)");
}

TEST_F(CompanionScreens, LeavingTheLabRightAfterAPressLeavesTheButtonWorking) {
    const Ref<UpgradeAmpleLabTabView> lab = OpenUpgradePage("Tab4", "AmpleGuideUI")->ampleLabTabView;
    const BigInteger before = Syringes();
    // Press and release together buy one roll, which is paid for in syringes.
    lab->OnDownChange();
    lab->OnUpChange();
    ASSERT_LT(Syringes(), before);
    // A unique result would ask before the next roll.
    for (const auto& slot : AmpleLabManager::instance->lstAmpleSlot) {
        slot->clientLock.Set(slot->clientLock.isValid || slot->Grade() == "U");
    }

    // Leaving and returning without a frame between them cuts off whatever the press had started.
    // A button still waiting for that to finish would ignore the next press, and the syringes
    // would not go down.
    lab->Exit();
    lab->Enter();
    Play("wait 1");
    const BigInteger left = Syringes();
    lab->OnDownChange();
    lab->OnUpChange();
    EXPECT_LT(Syringes(), left);
}

TEST_F(CompanionScreens, ALabThatAnswersAfterItsTabWasLeftStaysHidden) {
    const Ref<UpgradeAmpleLabTabView> lab = OpenUpgradePage("Tab4", "AmpleGuideUI")->ampleLabTabView;
    // The page is entered afresh and left at once. An answer that arrives during the two seconds
    // must not switch the tab's node back on.
    lab->Exit();
    lab->Enter();
    lab->Exit();
    Play("wait 2");
    EXPECT_FALSE(lab->node->IsActiveSelf());
}

TEST_F(CompanionScreens, AHeroToggleOfTheCardTabClicksAndShowsThatHero) {
    const Ref<UpgradeBuffCardTabView> tab = OpenUpgradePage("Tab3", "CardGuideUI")->buffCardTabView;
    const Ref<CharToggleInfo> toggle = tab->node->GetComponentInChildren<CommonCharToggleGroup>()->infos.at(1);
    Play("wait 0.1");  // past the frame of the guide's own click
    std::vector<std::string> heard;
    const Subscription ear = AudioSource::sounded.Subscribe([&](AudioClip clip) { heard.push_back(clip.Name()); });

    toggle->OnToggleInfoClick();
    // Exactly one click sound is expected: none would mean a silent toggle, two a click that was
    // handled twice.
    EXPECT_THAT(heard, testing::ElementsAre("ef_btn_01"));
    EXPECT_THAT(tab->buffCardUIInfo->charBuffCardInfo->charCardData->controller_name,
                testing::StartsWith(EnumName(toggle->eToggleType)));
}

TEST_F(CompanionScreens, AGradeThatTheShownHeroLacksLeavesItsCardShown) {
    const Ref<UpgradeBuffCardTabView> tab = OpenUpgradePage("Tab3", "CardGuideUI")->buffCardTabView;
    const Ref<BuffCardGradeUIInfo> last = tab->node->Find("Grade18")->GetComponent<BuffCardGradeUIInfo>();
    // What a button keeps from a hero with more cards than the one now shown.
    const auto stranger = BuffCardManager::Instance().GetBuffCardInfo("DuderUzadu_", "36");
    // The button now holds a grade that the shown hero has no card of. The click finds nothing to
    // show and must keep the present card.
    stranger->charCardData->grade = "UUUU";
    last->Init(stranger);
    const auto shown = tab->buffCardUIInfo->charBuffCardInfo;

    last->OnButtonClick();
    EXPECT_EQ(tab->buffCardUIInfo->charBuffCardInfo, shown);
}

TEST_F(CompanionScreens, ACardLevelRaisesItsHerosAttack) {
    OpenUpgradePage("Tab3", "CardGuideUI");
    // The figure is taken before the enchant and the level up, so the comparison covers the whole
    // way from the tab's buttons to the hero's final attack.
    const auto hero = NetDataUtil::GetPlayerCharacterDataByController("RiZuru_");
    const BigInteger before = CommonUtil::GetFinalStatBigInteger(hero, E::StatType::attack);
    Play("tap Card/Enchant\nwait 1\ntap EnchantAll\nwait 1\ntap Card/LevelUp\nwait-for \"레벨 업 성공 !\"");
    EXPECT_GT(CommonUtil::GetFinalStatBigInteger(hero, E::StatType::attack), before);
}

TEST_F(CompanionScreens, APetsLevelsReachTheFightsFinalDamageWhenItsPopupCloses) {
    Play("login\ntap PetButton\nwait-for PetEnchantGuideUI/Next 20\ntap PetEnchantGuideUI/Next");
    const auto hero = NetDataUtil::GetPlayerCharacterDataByController("RiZuru_");
    const float before = DamageCalculator::GetFinalDamageBuffPer(hero);
    Play("wait-gone PetEnchantGuideUI\ntap UpgradeTab/Crow\ntap Unlock\nwait-for \"펫 잠금 해제 완료 !\"");
    Play("tap Track0/LevelUp\nwait-for Track0/\"Lv.20\"");
    // The levels are bought, but the damage figure still has its old value while the popup is
    // open. Closing the popup is what brings it up to date.
    EXPECT_FLOAT_EQ(DamageCalculator::GetFinalDamageBuffPer(hero), before);

    Play("key escape\nwait 1");
    EXPECT_GT(DamageCalculator::GetFinalDamageBuffPer(hero), before);
}

// Without its cards the answer applies none, and the tab still says what the server has answered: a success.
TEST_F(CompanionScreens, ABulkAnswerWithoutItsCardsIsStillShownAsASuccess) {
    OpenUpgradePage("Tab3", "CardGuideUI");
    // The three payloads are an object without the list, an array where an object belongs, and an
    // empty list.
    for (const char* payload : {"{}", "[]", R"({"player_card_info": []})"}) {
        CardRequests::OnEnchantedAll(Response(Json::Object(
            {{"api", "card_enchant_all"}, {"result", "true"}, {"card_enchant_all", Json::Parse(payload)}})));
        // The five seconds let the message disappear; otherwise the next round could find the
        // previous one's text and pass without showing its own.
        Play("wait 0.5\nexpect \"강화 성공 !\"\nwait 5");
    }
    // This answer lacks even the field named after its request.
    CardRequests::OnCombinedAll(Response(Json::Object({{"api", "card_combine_all"}, {"result", "true"}})));
    Play("wait 0.5\nexpect \"합성 성공 !\"");
}

}  // namespace
}  // namespace asteron
