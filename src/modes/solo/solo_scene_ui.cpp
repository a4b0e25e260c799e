/*
 * Moves a fight's panels from off the screen to their resting places, and writes the stage, timer
 * and enemy texts. `Awake` works out an origin for each panel, and the slides count from it, so
 * they need it to have run. The opening is split over two routines: the first adds the warning and
 * its lead, the second runs the callback and the slides and can be started by a subclass on its
 * own.
 */
#include "modes/solo/solo_scene_ui.h"

#include "app/scenes/curtain.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/enemies/enemy_status_view.h"

namespace asteron {
namespace {

// Offsets from a panel's origin. Going from away to rest moves the left group by 1040 in x, the
// top group by -300 in y and the bottom group by 270 in y.
constexpr Vector2 kLeftAway{-90, 0};
constexpr Vector2 kLeftRest{950, 0};
constexpr Vector2 kTopAway{0, -190};
constexpr Vector2 kTopRest{0, -490};
constexpr Vector2 kBottomAway{0, -300};
constexpr Vector2 kBottomRest{0, -30};
constexpr float kLeftSlideSeconds = 0.8f;
constexpr float kSlideSeconds = 0.5f;

constexpr float kWarningLeadSeconds = 0.5f;
constexpr float kPanelDelay = 0.2f;

}  // namespace

DESCRIBE(SoloSceneUI) {
    FIELDS(curtainCanvasGroup, topUIRectTr, leftMiddleUIRectTr, bottomUIRectTr, stageNameText, timerText, timerObj,
           enemyStatusView);
}

std::string SoloSceneUI::TimerText(float seconds) {
    // The casts cut off and do not round: 125.5 gives 2 minutes, a rest of 5.5, then 5 whole
    // seconds and 50 hundredths, shown as "2:05 50".
    const int minutes = static_cast<int>(seconds / 60);
    const float rest = seconds - static_cast<float>(60 * minutes);
    const int wholeSeconds = static_cast<int>(rest);
    const int hundredths = static_cast<int>((rest - static_cast<float>(wholeSeconds)) * 100);
    return fmt::format("{}:{:02} <size=35>{:02}</size>", minutes, wholeSeconds, hundredths);
}

void SoloSceneUI::Awake() {
    topPanels = PutAway(topUIRectTr, kTopAway, kTopRest);
    leftPanels = PutAway(leftMiddleUIRectTr, kLeftAway, kLeftRest);
    bottomPanels = PutAway(bottomUIRectTr, kBottomAway, kBottomRest);
    // The left group is also switched off, and comes back on just before its slide starts.
    SetActiveLeftMiddleUI(false);
}

std::vector<SoloSceneUI::Panel> SoloSceneUI::PutAway(const std::vector<Ref<Node>>& nodes, Vector2 away, Vector2 rest) {
    std::vector<Panel> panels;
    for (const Ref<Node>& panel : nodes) {
        // The layout has the panel at rest, so taking `rest` away gives the origin. A top panel
        // laid out at y -500 gets origin -10, waits at -200 and slides back to -500. A second run
        // on the same panel would mistake the waiting place for the resting one.
        panels.push_back({panel, panel->AnchoredPosition() - rest});
        panel->SetAnchoredPosition(panels.back().origin + away);
    }
    return panels;
}

void SoloSceneUI::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback));
}

void SoloSceneUI::MoveTweenStage(Action callback) {
    StartRoutine(CoWarnAndOpen(std::move(callback)));
}

Routine SoloSceneUI::CoWarnAndOpen(Action callback) {
    // Counted from the warning, the callback comes at 0.5 seconds and the slides start at 0.7; the
    // top and bottom groups arrive at 1.2 and the left one at 1.5.
    ShowBossWarning();
    co_await Seconds(kWarningLeadSeconds);
    co_await CoMoveTweenStage(std::move(callback), kPanelDelay);
}

Routine SoloSceneUI::CoMoveTweenStage(Action callback, float panelDelay) {
    // Called without a check and before the delay, so the fight can begin while the panels are
    // still away.
    callback();
    co_await Seconds(panelDelay);
    SetActiveLeftMiddleUI(true);
    SetTweenXLeftMiddleUI(kLeftRest.x, kLeftSlideSeconds);
    SetTweenYTopUI(kTopRest.y, kSlideSeconds);
    SetTweenYBottomUI(kBottomRest.y, kSlideSeconds);
}

void SoloSceneUI::ShowBossWarning() {
    // Needs an `EnemyManager` in the scene; a mode without one must override `MoveTweenStage` to
    // leave the warning out.
    EnemyManager::instance->ShowBossWarning();
}

void SoloSceneUI::SetTextStageName(const std::string& text) {
    stageNameText->SetText(text);
}

void SoloSceneUI::SetActiveTimer(bool isActive) {
    timerObj->SetActive(isActive);
}

void SoloSceneUI::ShowTime(float seconds) {
    timerText->SetText(TimerText(seconds));
}

void SoloSceneUI::ShowEnemy(const EnemyData& enemy, bool hasBossMark) {
    enemyStatusView->ShowName(enemy.name_text_id, hasBossMark);
    // "random" is turned into `None` here, before `ToEnum` would have to convert it.
    enemyStatusView->ShowAttribute(enemy.attribute == "random" ? E::Attribute::None
                                                               : NetDataUtil::ToEnum<E::Attribute>(enemy.attribute));
}

void SoloSceneUI::SetActiveLeftMiddleUI(bool isActive) {
    for (const Panel& panel : leftPanels) {
        panel.node->SetActive(isActive);
    }
}

// Moving x alone is enough, because this group's away and rest offsets share the same y.
void SoloSceneUI::SetTweenXLeftMiddleUI(float x, float duration) {
    for (const Panel& panel : leftPanels) {
        Tween::AnchoredX(panel.node, panel.origin.x + x, duration);
    }
}

void SoloSceneUI::SetTweenYTopUI(float y, float duration) {
    for (const Panel& panel : topPanels) {
        Tween::AnchoredY(panel.node, panel.origin.y + y, duration);
    }
}

void SoloSceneUI::SetTweenYBottomUI(float y, float duration) {
    for (const Panel& panel : bottomPanels) {
        Tween::AnchoredY(panel.node, panel.origin.y + y, duration);
    }
}

}  // namespace asteron
