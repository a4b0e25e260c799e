/*
 * Drives the parts of the dungeon scene outside the fight itself: curtain, wave display, boss
 * warning and the eggs in the background. CollectEventSceneUI runs its timed steps as routines and
 * calls the given action when they are due. Each egg is a component of its own that Init launches
 * and that switches itself off on landing; its isEndTween flag tells whether it is still flying.
 */
#include "story_pvp/collect_event/scene_views.h"

#include "app/scenes/curtain.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kCurtainSeconds = 0.5f;
constexpr float kPanelDelay = 0.2f;
constexpr float kWarningSeconds = 1;

// Where an egg starts, how it is turned, and the range from which its landing x is drawn, all in
// local coordinates.
struct EggCourse {
    float startX = 0;
    float rotation = 0;
    float leastTargetX = 0;
    float mostTargetX = 0;
};

constexpr EggCourse kEggCourses[] = {
    {-1, 15, -2.3f, -1.7f},
    {0, 30, -0.9f, -0.3f},
    {1.5f, 0, 0.5f, 1.1f},
    {3, -15, 1.9f, 2.5f},
};
constexpr float kEggScale = 0.3f;
constexpr float kShortestFlight = 0.7f;
constexpr float kLongestFlight = 1.5f;
constexpr float kLowestTargetY = -1.35f;
constexpr float kHighestTargetY = -1.15f;

}  // namespace

DESCRIBE(CollectEventSceneUI) {
    FIELDS(skillChargeDescText, waveText, waveSlider);
}

void CollectEventSceneUI::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback), kCurtainSeconds);
}

void CollectEventSceneUI::MoveTweenStage(Action callback) {
    StartRoutine("CoMoveTweenStage", CoMoveTweenStage(std::move(callback), kPanelDelay));
}

void CollectEventSceneUI::SetTextSkillChargeDesc(const std::string& text) {
    skillChargeDescText->SetText(text);
}

void CollectEventSceneUI::ShowWave(int number, int count) {
    waveText->SetText(Format("{0}/{1} Enemy", number, count));
    // Divided as floats, as whole numbers would give 0 until the last wave. Wave 3 of 10 sets 0.3,
    // and the last wave fills the bar. The count must not be 0.
    waveSlider->SetValue(static_cast<float>(number) / static_cast<float>(count));
}

Routine CollectEventSceneUI::CoBossSpawnAction(Action bossAction) {
    ShowBossWarning();
    co_await Seconds(kWarningSeconds);
    bossAction();
}

DESCRIBE(CollectEventEggInfo) {}

void CollectEventEggInfo::Init(int eggId) {
    // An id outside the table gets the all-zero course, so the egg falls straight down from the
    // middle.
    const EggCourse course = eggId >= 0 && eggId < std::ssize(kEggCourses) ? kEggCourses[eggId] : EggCourse();
    node->SetLocalPosition({course.startX, 0});
    node->SetRotation(course.rotation);
    node->SetScale(kEggScale);
    SetActive(true);

    // True from launch until OnDisable clears it, which covers both the landing and an egg that is
    // switched off early.
    isEndTween = true;
    const float x = Random::Range(course.leastTargetX, course.mostTargetX);
    const float seconds = Random::Range(kShortestFlight, kLongestFlight);
    const float y = Random::Range(kLowestTargetY, kHighestTargetY);
    // InQuart starts slowly and speeds up, which makes the move look like a fall.
    Tween::LocalMove(node, {x, y}, seconds).SetEase(Ease::InQuart).OnComplete([this] { SetActive(false); });
}

}  // namespace asteron
