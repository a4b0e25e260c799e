/*
 * Plays fever, skill cut-ins, camera moves and damage numbers over simulated time, and checks what
 * remains when one effect is cut short or follows on another. Tests run up to a chosen moment and
 * look at the state there, so the seconds they pass are bound to the lengths of the effects. The
 * screen size outlives a test, so those that change it put it back at the end.
 */
#include "battle/fever/fever_manager.h"
#include "battle/presentation/camera_manager.h"
#include "battle/presentation/damage_frame_info.h"
#include "battle/presentation/skill_ready_manager.h"
#include "engine/graphics/camera.h"
#include "engine/screen.h"
#include "skills/framework/base_skill.h"
#include "tests/stage/enemy_side_fixture.h"

namespace asteron {
namespace {

using PresentationTest = EnemySideTest;

TEST_F(PresentationTest, FeverPunchesForItsTimeAndCannotBeSpentTwice) {
    account->fever_level = 1;
    // The enemy has to outlast the punches, or the hits would stop before the fever does.
    row->hp = 1000000000;
    const Ref<FeverManager> fever = Place<FeverManager>("FeverGauge");
    StartStory();
    int hits = 0;
    script->mode = BattleMode::DealRank;
    const Subscription meter = side->dealRankHitAction.Subscribe([&](const BigInteger&) { ++hits; });
    const Row<FeverRizuruData> upgrade = GetRow<FeverRizuruData>("fever");
    EXPECT_TRUE(canvas->Find("FeverButton")->IsActive());

    fever->OnFeverButtonClick();
    EXPECT_EQ(fever->powerUpPer, upgrade->status_b_val);
    // Stops a second before the end, so that the button is checked while the fever still runs; the
    // 1.1 seconds below then pass its end.
    RunSeconds(upgrade->status_a_val - 1);
    script->isAuto = true;
    fever->CheckFeverButtonState();
    EXPECT_FALSE(canvas->Find("FeverButton")->IsActive());
    RunSeconds(1.1f);

    EXPECT_FALSE(fever->isFeverTime);
    EXPECT_EQ(fever->speedUpValue, 1);
    // One punch every 0.05 seconds: a fever of 10 seconds would give 200, with 3 to spare either
    // way.
    EXPECT_NEAR(hits, upgrade->status_a_val / 0.05, 3);
    RunSeconds(2);
    // Ordinary attacks have begun to fill the gauge anew; so small a count shows that the old
    // charge is gone.
    EXPECT_THAT(fever->curAttackCount, testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST_F(PresentationTest, AGaugeEmptiedByAPauseTakesTheFeverButtonAwayAtTheNextAttack) {
    const Ref<FeverManager> fever = Place<FeverManager>("FeverGauge");
    StartStory();
    fever->FeverFullCharge();
    ASSERT_TRUE(canvas->Find("FeverButton")->IsActive());

    fever->StopFeverTime();
    // The button is brought up to date by the next attack, so the expectations need this call
    // after the stop.
    fever->PlusAttackCount();
    EXPECT_LT(fever->curAttackCount, 200);
    EXPECT_FALSE(canvas->Find("FeverButton")->IsActive());
}

TEST_F(PresentationTest, AutomaticSkillsGoInSlotOrderOneCutInAtATime) {
    Prefab::Load("Widgets/Battle/Camera").Instantiate();
    Place<SkillReadyManager>("SkillCutIn");
    SetPreset(1, {"100", "500"});
    team->RefreshBattleCharacters(1);
    for (const Ref<BaseCharacterInfo>& hero : team->characterInfoList) {
        hero->skill1 = std::make_shared<BaseSkill>();
        hero->skill1->SetAttacker(hero);
        hero->characterUIInfo->SetBaseCharacter(hero).SkillPointInit(0);
        // Auto is switched on further down, so both heroes are fully charged before a skill may go
        // by itself.
        hero->ChargeFullSP();
    }
    const Ref<CharacterUIInfo> first = team->characterUIInfoList[0];
    const Ref<CharacterUIInfo> second = team->characterUIInfoList[1];

    script->isAuto = true;
    // The call comes from the second slot, yet the first must go before it: the second still has
    // its 100 points.
    second->ChargeFullSP();
    EXPECT_EQ(second->CurSp(), 100);
    // At 0.7 seconds the first cut-in still holds the second skill back; by 1.0 seconds that one
    // has gone too.
    RunSeconds(0.7f);
    EXPECT_EQ(first->CurSp(), 0);
    EXPECT_EQ(second->CurSp(), 100);
    RunSeconds(0.3f);
    EXPECT_EQ(second->CurSp(), 0);
}

TEST_F(PresentationTest, AZoomThatCutsAStrongShakeShortLeavesLightShakesOn) {
    const Ref<CameraManager> camera = Prefab::Load("Widgets/Battle/Camera").Instantiate<CameraManager>();
    const Ref<Node> eye = Camera::Main()->node;
    RunFrames();
    const Vector3 rest = eye->Position();
    EXPECT_FLOAT_EQ(rest.x, 1.8f);

    camera->HardShake();
    RunFrames(3);
    camera->ZoomIn({});
    RunSeconds(0.5f);
    EXPECT_EQ(Camera::Main()->orthographicSize, 3);
    camera->ZoomOut();
    RunSeconds(0.3f);
    // An offset left over from the shake that was cut short would show here.
    EXPECT_NEAR((eye->Position() - rest).Length(), 0, 1e-4);

    camera->Shake();
    RunFrames(2);
    // The strong shake never ran its course, and must not keep the light one from moving the view.
    EXPECT_GT(eye->Position().x, rest.x + 0.05f);
}

// The HUD scales with the width on a narrow screen, so the fight must keep the width of 16:9 to stay beside it.
TEST_F(PresentationTest, ANarrowScreenSeesTheWidthOfAWideOneAndZoomsBackToIt) {
    const Vector2 before = Screen::Size();
    // The size is half the height of the view, 5 at 16:9. At 1440 x 1080, which is 4:3, it grows
    // to 5 x (16/9) / (4/3) = 20/3 to keep the width; at 2400 x 1080 it stays 5.
    const std::pair<Vector2, float> cases[] = {{{1920, 1080}, 5}, {{2400, 1080}, 5}, {{1440, 1080}, 20.0f / 3}};
    for (const auto& [pixels, size] : cases) {
        Screen::SetSize(pixels);
        const Ref<CameraManager> camera = Prefab::Load("Widgets/Battle/Camera").Instantiate<CameraManager>();
        RunFrames();
        EXPECT_NEAR(Camera::Main()->orthographicSize, size, 1e-4) << pixels.x;
        camera->ZoomIn({});
        RunSeconds(0.5f);
        camera->ZoomOut();
        RunSeconds(0.3f);
        EXPECT_NEAR(Camera::Main()->orthographicSize, size, 1e-4) << pixels.x;
        // The old camera has to be gone before the next round, where Camera::Main must be the new
        // one.
        camera->node->Destroy();
        RunFrames();
    }
    Screen::SetSize(before);
}

// A window that changes its size refits the view at rest, after a zoom that was in when it changed, and after a zoom
// that was on its way back.
TEST_F(PresentationTest, AResizedWindowRefitsTheCameraWhateverItIsDoing) {
    const Vector2 before = Screen::Size();
    Screen::SetSize({2400, 1080});
    const Ref<CameraManager> camera = Prefab::Load("Widgets/Battle/Camera").Instantiate<CameraManager>();
    RunFrames();
    const Ref<Camera> eye = Camera::Main();
    const auto expectRestFor = [&](Vector2 pixels, float size) {
        SCOPED_TRACE(pixels.x);
        EXPECT_NEAR(eye->orthographicSize, size, 1e-4);
        EXPECT_NEAR((eye->node->Position() - camera->RestPosition()).Length(), 0, 1e-4);
    };
    // A negative time resizes while the zoom is in, before ZoomOut, and the later SetSize repeats
    // the same size. Otherwise the window changes that many seconds into the way back, as with 0.1
    // of a return that is over within 0.3.
    const auto zoomBack = [&](float secondsBeforeResize, Vector2 pixels) {
        camera->ZoomIn({});
        RunSeconds(0.5f);
        if (secondsBeforeResize < 0) {
            Screen::SetSize(pixels);
        }
        camera->ZoomOut();
        RunSeconds(std::max(secondsBeforeResize, 0.0f));
        Screen::SetSize(pixels);
        RunSeconds(0.3f);
    };

    // The resizes take the expected size from 5 to 20/3, to 5 and to 20/3 again, so a view that
    // kept its old size would fail.
    Screen::SetSize({1440, 1080});
    RunFrames();
    expectRestFor({1440, 1080}, 20.0f / 3);
    zoomBack(-1, {1920, 1080});
    expectRestFor({1920, 1080}, 5);
    zoomBack(0.1f, {1440, 1080});
    expectRestFor({1440, 1080}, 20.0f / 3);
    Screen::SetSize(before);
}

TEST_F(PresentationTest, ANumberIsReusedWithoutTheLookOfItsLastHit) {
    const Ref<DamageFrameInfo> number = DamageFrameInfo::Pop();
    const Ref<Text> text = number->node->Find("damageText")->GetComponent<Text>();
    number->Show(12345, E::Target::Enemy, {}, true, true, E::Attribute::Water);
    EXPECT_TRUE(text->gradient.isOn);
    RunSeconds(1);
    EXPECT_FALSE(number->node->IsActive());

    // The same object shows a second hit without a new Pop, so this call itself must clear the
    // gradient and the mark that the first hit left.
    number->ShowHpPer(12.5f, E::Target::Enemy, {});
    RunSeconds(1.5f);
    EXPECT_EQ(text->GetText(), "체력 -12.5%");
    EXPECT_EQ(text->GetColor(), kRed);
    EXPECT_FALSE(text->gradient.isOn);
    EXPECT_FALSE(number->node->Find("superCriticalMarkText")->IsActive());
}

}  // namespace
}  // namespace asteron
