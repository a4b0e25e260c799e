// The HUD's menu and its way out of a boss's sight.
#include "app/game/game_manager.h"
#include "app/hud/game_scene_ui.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/text.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

using GameHud = PlayedGame;

/// The bar whose label begins so.
Ref<Slider> BarLabelled(std::string_view prefix) {
    // The label sits directly under its bar, so the parent of the first matching text holds the
    // slider. A missing label throws, which names the prefix in the failure instead of leaving an
    // empty reference to be followed.
    for (const Ref<Text>& text : GameManager::instance->node->GetComponentsInChildren<Text>()) {
        if (text->GetText().starts_with(prefix)) {
            return text->node->Parent()->GetComponent<Slider>();
        }
    }
    throw std::runtime_error(fmt::format("no bar reads {}", prefix));
}

TEST_F(GameHud, TheLevelBarFillsByWholePercentsOfTheLevelReached) {
    Play("login");
    const Row<PlayerLevelData> level = AllRows<PlayerLevelData>().at(2);
    // The share is cut down to whole percents, not rounded: 52 of 78 is 66.7 % and gives 0.66, and
    // 77 of 78 is 98.7 % and gives 0.98, so the bar isn't full before the level is.
    const struct {
        int gained;
        float bar;
    } cases[] = {{0, 0}, {52, 0.66f}, {77, 0.98f}};
    ASSERT_EQ(level->exp, 78) << "the cases are worked out for a level of 78 points";
    for (const auto& [gained, bar] : cases) {
        // The account's exp is a total over all levels, so the points of the levels before are
        // added to reach the wanted share of this one.
        PlayerInfo()->exp = level->before_level_total_exp + gained;
        GameManager::instance->RefreshExpUI();
        Play(fmt::format("expect \"Lv.{}\"\nexpect \"EXP {}/78\"", level->level, gained));
        EXPECT_FLOAT_EQ(BarLabelled("EXP ")->Value(), bar) << gained;
    }
}

TEST_F(GameHud, TheStageCardShowsTheNumberTheWaveAndItsShare) {
    Play("login");
    // Set before SetStageName, which is given the stage alone; the wave on the card comes from the
    // account. Wave 3 of 5 fills 0.6 of the bar.
    PlayerInfo()->playing_wave = 3;
    const Row<StageData> stage = GetRow<StageData>("100060");
    ASSERT_EQ(stage->max_wave, 5);
    GameManager::instance->SetStageName(stage);
    Play("expect \"60-3\"\nexpect \"3/5 Wave\"");
    EXPECT_FLOAT_EQ(BarLabelled("3/5 Wave")->Value(), 0.6f);
}

// What the scripted player prints of the account, as `./run` does without a window, reads as the HUD shows it.
TEST_F(GameHud, PrintedFieldsReadAsTheHudShowsThem) {
    Play("login");
    PlayerInfo()->playing_stage = "100060";
    PlayerInfo()->playing_wave = 1;
    // The shown form keeps the two largest units, 7조 and 6320억, and drops the remaining 12345678.
    // A plain print gives all digits, while braces and "shown" give the HUD's form.
    PlayerInfo()->gold = BigInteger::Parse("7632012345678");
    GameManager::instance->SetStageName(GetRow<StageData>("100060"));
    GameManager::instance->RefreshWealthUI();
    // Capturing starts just before the prints and ends as the text is fetched, so the login's own
    // output stays out of the comparison.
    testing::internal::CaptureStdout();
    Play("print \"Stage {playing_stage}, with {gold} gold\"\nprint playing_stage shown\nprint gold shown\nprint gold");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Stage 60-1, with 7조6320억 gold\nplaying_stage = 60-1\ngold = 7조6320억\ngold = 7632012345678\n");
    Play("expect Hud/StageCard/\"60-1\"\nexpect Wallet/Gold/\"7조6320억\"");
}

TEST_F(GameHud, ATapDuringAMenuFadeIsIgnored) {
    Play("login\ntap MenuButton");
    // Called directly, while the fade that the tap began is still running. Were it obeyed, it
    // would act on the menu again and MailButton might not be there half a second later.
    GameSceneUI::Instance()->OnMenuButtonClick();
    Play("wait 0.5\nexpect MailButton\ntap MenuWindow/Close\nwait 0.5\nexpect-not MailButton");
}

TEST_F(GameHud, ABossClosesTheMenuAndMovesTheButtonsAwayUntilItIsGone) {
    Play("login\ntap MenuButton\nwait 0.5");
    // Hiding twice must not need showing twice: the single Active below brings the buttons back.
    // The menu that was open before stays closed.
    GameSceneUI::InActive();
    GameSceneUI::InActive();
    Play("wait 0.6\nexpect-not MailButton\nexpect-not HeroUpgradeButton\nexpect-not MenuButton");
    GameSceneUI::Active();
    Play("wait 0.6\nexpect HeroUpgradeButton\nexpect MenuButton\nexpect-not MailButton");
}

}  // namespace
}  // namespace asteron
