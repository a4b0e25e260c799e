/*
 * Tests small interface parts one at a time: view states, the clock, tabs, buttons, the wallet
 * bar, hero toggles and tooltips. They are mostly placed from layouts, driven with taps, presses
 * or events, and judged by what their nodes show afterwards. Callbacks often record the widget's
 * state at the moment of the call, which makes the order of its steps visible.
 */
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "engine/graphics/text.h"
#include "tests/support/ui_scene.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/popups/popup_container.h"
#include "ui/timer.h"
#include "ui/tooltips/common_tool_tip_ui.h"
#include "ui/tooltips/tool_tip_ui.h"
#include "ui/widgets/common_currency_group.h"
#include "ui/widgets/currency_view.h"
#include "ui/widgets/global_button_view.h"
#include "ui/widgets/repeat_button.h"
#include "ui/widgets/tab_group_ui.h"
#include "ui/widgets/tab_ui_info.h"
#include "ui/widgets/text_setting.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using Upgrade::CharacterType;
using Widgets = UiScene;

class LoggedState : public Component, public IState {
public:
    void Enter() override { log += "+" + node->Name(); }
    void Execute() override {}
    void Exit() override { log += "-" + node->Name(); }

    // Shared by all instances, so entries from A and B land in one string in the order in which
    // they happen.
    static inline std::string log;
};

TEST(StateManager, LeavesOneViewAndEntersTheNext) {
    enum class Page { A, B, Missing };
    StateManager<Page> pages;
    pages.Add(Page::A, Node::Create("A")->AddComponent<LoggedState>());
    pages.Add(Page::B, Node::Create("B")->AddComponent<LoggedState>());
    EXPECT_THROW(pages.Add(Page::A, nullptr), std::invalid_argument);

    // Without force, a change to A, the enum's first value, is refused on a new manager and enters
    // nothing.
    EXPECT_FALSE(pages.ChangeState(Page::A));
    pages.ChangeState(Page::A, true);
    pages.ChangeState(Page::A, true);
    // A key with no view still counts as a change: A is left, nothing is entered, and Missing
    // becomes the previous state of the next change.
    pages.ChangeState(Page::Missing);
    pages.ChangeState(Page::B);
    EXPECT_EQ(pages.previousState, Page::Missing);
    pages.Destroy();
    pages.ChangeState(Page::A, true);
    // The second forced change leaves A and enters it again. Destroy leaves B, and the forced
    // change after it adds nothing.
    EXPECT_EQ(LoggedState::log, "+A-A+A-A+B-B");
    EXPECT_FALSE(StateManagerEx<std::string>().IsState(""));
}

TEST_F(Widgets, TheClockAlternatesInRealTimeWhileSomebodyListens) {
    // With game time stopped, only a clock that runs on real time can tick.
    Time::SetScale(0);
    RunSeconds(0.7f);
    std::vector<bool> ticks;
    const Subscription listening = Timer::onClock.Subscribe([&](bool phase) { ticks.push_back(phase); });
    RunSeconds(1.5f);
    // Three ticks fit into 1.5 seconds. The 0.7 seconds without a listener have no effect on the
    // phase, which starts at true.
    EXPECT_THAT(ticks, ElementsAre(true, false, true));
}

TEST_F(Widgets, ATappedTabIsSelectedBeforeItsOwnerHears) {
    const auto tabs = Place<TabGroupUI>("Widgets/TabRow");
    std::vector<int> heard;
    // The tab code is read from the group and not from the argument, so a callback made before the
    // selection would record 7.
    tabs->onTabClick = [&](int) { heard.push_back(tabs->tabCode); };
    tabs->onNoti = [](int code) { return code == 7; };
    tabs->SetTabUIInfo(0, 7, "장비");
    tabs->SetTabUIInfo(1, 9, "유물");
    tabs->ChangeState(7);
    Tap(tabs->tabUIInfos[1]->node);
    // Only the tap is reported; the ChangeState call before it is silent.
    EXPECT_THAT(heard, ElementsAre(9));
    for (const auto& tab : tabs->tabUIInfos) {
        EXPECT_EQ(tab->go_Selects[0]->IsActive(), tab->tabCode == 9);
        // The mark depends on onNoti alone, so tab 7 keeps it after losing the selection.
        EXPECT_EQ(tab->go_Noti->IsActive(), tab->tabCode == 7);
    }
}

TEST_F(Widgets, AHeldButtonRepeatsUntilItIsReleasedOrStopped) {
    const auto button = Node::Create("Plus", canvas)->AddComponent<RepeatButton>();
    button->node->SetSize({100, 100});
    int repeats = 0;
    button->onRepeat.Add([&] {
        if (++repeats == 5) {
            // Stop is called from inside the repeat it ends, so the button must cope with that
            // while it is raising the event.
            button->Stop();
        }
    });
    Press(button->node);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(button->node->Scale().x, 0.95f);
    Release();
    RunSeconds(1);
    // Three repeats fit into the half second of holding, and the second after the release adds
    // none.
    EXPECT_EQ(repeats, 3);
    EXPECT_FLOAT_EQ(button->node->Scale().x, 1);

    Press(button->node);
    RunSeconds(2);
    // The count runs on from 3, so the second hold is stopped after two repeats although the press
    // lasts 2 seconds.
    EXPECT_EQ(repeats, 5);
}

TEST_F(Widgets, TheLargeButtonTakesTheRoomOfItsScaledFace) {
    const auto button = Place<GlobalButtonView>("Widgets/GlobalButton");
    button->SetScaleButton(0.8f).SetWidthBg(250).SetColorBg(BgColorType::Red);
    RunFrames();
    // The face is 250 wide at a scale of 0.8, so the button takes 200 in the layout and matches
    // the face as drawn.
    EXPECT_FLOAT_EQ(button->node->Size().x, 200);
    EXPECT_NEAR(button->bgImage->node->WorldRect().Size().x, button->node->WorldRect().Size().x, 1e-4);
    EXPECT_EQ(button->bgImage->GetColor(), kRed);
    button->SetSpriteBG("btn_gray_alba");
    // A new picture resets the red tint to white, which leaves the picture's own colours
    // unchanged.
    EXPECT_EQ(button->bgImage->GetColor(), kWhite);
}

TEST_F(Widgets, TheWalletBarShowsKnownCurrenciesUntilItIsClosed) {
    const auto bar = Place<CommonCurrencyGroup>("Widgets/CurrencyBar");
    bar->Init({"gold", "coupon", "dia", "event_coin"});
    PlayerInfo()->gold = 12345678;
    PlayerInfo()->dia = 12345;
    Ui::Events().wealthChanged();
    std::vector<std::string> amounts;
    for (const auto& cell : bar->currencyViewList) {
        amounts.push_back(cell->currencyText->GetText());
    }
    // The id "coupon" gets no cell, while "event_coin" gets one without a number. Gold is split at
    // 만, 12345678 being 1234 * 10000 + 5678, and dia is grouped by thousands.
    EXPECT_THAT(amounts, ElementsAre("1234만5678", "12,345", ""));

    bar->CloseCurrencyGroup();
    RunFrames();
    // A handler left behind would go on updating cells that are being removed.
    EXPECT_FALSE(Ui::Events().wealthChanged.HasHandlers());
    EXPECT_EQ(bar->node->ChildCount(), 0);
}

TEST_F(Widgets, HeroTogglesAreResortedWithTheirPictures) {
    const auto list = Place<CommonCharToggleGroup>("Widgets/HeroToggleList");
    std::vector<CharacterType> entered;
    list->onEnterToggleInfo = [&](CharacterType type) { entered.push_back(type); };
    list->Init();
    list->OnToggleInfoClick(CharacterType::Maxim);

    PutRow(PlayerCharacterData{.id = "a", .data_id = "302"});
    PutRow(PlayerCharacterData{.id = "b", .data_id = "1300"});
    // The preset refers to the player's row by id "b", not to the hero's data id.
    PutRow(PlayerPresetData{.id = "p", .char_1 = "b"});
    list->Refresh();
    // After the new sort RiZuru leads, then comes the hero of the team, then the other unlocked
    // one, then the locked ones. The pictures have to move along with the types.
    EXPECT_EQ(list->infos[0]->eToggleType, CharacterType::RiZuru);
    EXPECT_EQ(list->infos[1]->teamBgImg->GetSprite().Name(), "upgrade_tab_Ivan_team");
    EXPECT_TRUE(list->infos[1]->teamBgImg->node->IsActive());
    EXPECT_TRUE(list->infos[2]->unLockBgImg->node->IsActive());
    EXPECT_TRUE(list->infos[3]->lockObj->IsActive());

    const Ref<BasePopup> tower = PopupContainer::CreatePopup(PopupType::InDevelopPopup);
    tower->Init(-1);
    // An ordinary popup is given this name. While it is open a click on Nanki enters nothing, but
    // one on Ivan, the hero in the preset, still does.
    tower->node->SetName("RushTowerPopup");
    list->OnToggleInfoClick(CharacterType::Nanki);
    list->OnToggleInfoClick(CharacterType::Ivan);
    // Init enters RiZuru and the click enters Maxim; the second Maxim comes from Refresh, which
    // enters the current choice again.
    EXPECT_THAT(entered,
                ElementsAre(CharacterType::RiZuru, CharacterType::Maxim, CharacterType::Maxim, CharacterType::Ivan));
}

TEST_F(Widgets, ATooltipFacesTheMiddleAndOutlivesOnlyThePressThatOpenedIt) {
    const auto item = Place<UIButton>("Widgets/Button");
    item->node->SetAnchoredPosition({-500, 300});
    Ref<CommonToolTipUI> tip;
    item->onPress.Add([&] {
        // The tip opens on the press, so the release of the same tap must not close it. The next
        // press elsewhere does.
        tip = CommonToolTipUI::Open(item->node);
        tip->Apply({E::ItemType::currency, "gold"});
    });
    Tap(item->node);
    RunSeconds(0.3f);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->itemNameText->GetText(), "골드");
    const Ref<Node> bubble = tip->node->GetComponentInParent<ToolTipUI>()->bodyRectTransform;
    // The item lies up and to the left, so the bubble hangs from its own top left corner and
    // extends towards the middle.
    EXPECT_EQ(bubble->Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(bubble->LocalPosition(), Vector3(-19, -13));
    Tap(canvas);
    EXPECT_FALSE(tip);
}

TEST_F(Widgets, ATableTextBreaksItsLinesInATooltipAndATextSettingThatHasItsText) {
    // The row holds a backslash and an n as two characters, as a table does, and the widgets must
    // turn them into a line break.
    PutRow(TextData{.id = "two_lines", .kr = "위\\n아래"});
    const auto item = Place<UIButton>("Widgets/Button");
    const Ref<CommonToolTipUI> tip = CommonToolTipUI::Open(item->node);
    tip->Apply("two_lines", /*bUseTextID=*/true, 30, TextAnchor::MiddleCenter);
    EXPECT_EQ(tip->itemNameText->GetText(), "위\n아래");

    for (const bool isBound : {true, false}) {
        const Ref<Node> label = Node::Create("Label", canvas);
        // The label is kept inactive until the id and the text are assigned, since the setting
        // does its work when it becomes active.
        label->SetActive(false);
        const Ref<Text> own = label->AddComponent<Text>();
        own->SetText("own");
        const Ref<TextSetting> setting = label->AddComponent<TextSetting>();
        setting->id = "two_lines";
        setting->text = isBound ? own : nullptr;
        label->SetActive(true);
        // A setting without a text does not look for one on its own node, so the label keeps its
        // words.
        EXPECT_EQ(own->GetText(), isBound ? "위\n아래" : "own");
    }
}

}  // namespace
}  // namespace asteron
