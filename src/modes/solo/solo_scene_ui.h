#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

class CanvasGroup;
class EnemyStatusView;
class Text;
struct EnemyData;

/// The view of a `SoloModeController`'s scene: the curtain, the stage's name, the timer, the enemy's name, and three
/// groups of panels that wait outside the screen until the fight starts. A layout puts a panel where it is to rest, and
/// binds it to `topUIRectTr`, `leftMiddleUIRectTr` or `bottomUIRectTr`.
class SoloSceneUI : public Component {
    COMPONENT(SoloSceneUI, Component);

public:
    /// The minutes and seconds, and in a smaller size the hundredths: 65.37 reads "1:05 37".
    static std::string TimerText(float seconds);

    virtual void SetCurtainOnOff(bool isOnOff, Action callback);

    /// The opening: the boss warning, half a second later `callback`, and then the panels.
    virtual void MoveTweenStage(Action callback);
    /// Not in the tower, whose enemy side has no warning.
    void ShowBossWarning();

    void SetTextStageName(const std::string& text);
    void SetActiveTimer(bool isActive);
    virtual void ShowTime(float seconds);

    /// Its name and attribute, over its bars.
    void ShowEnemy(const EnemyData& enemy, bool hasBossMark);

    void SetActiveLeftMiddleUI(bool isActive);
    /// The panels rest at x 950, y -490 and y -30.
    void SetTweenXLeftMiddleUI(float x, float duration);
    void SetTweenYTopUI(float y, float duration);
    void SetTweenYBottomUI(float y, float duration);

    Ref<CanvasGroup> curtainCanvasGroup;

protected:
    /// An override calls this first.
    void Awake() override;

    /// Runs `callback` at once, and slides the panels in after `panelDelay` seconds.
    Routine CoMoveTweenStage(Action callback, float panelDelay);

    Ref<Text> timerText;

private:
    /// A panel and the point from which its group's coordinates count.
    struct Panel {
        Ref<Node> node;
        Vector2 origin;
    };

    static std::vector<Panel> PutAway(const std::vector<Ref<Node>>& nodes, Vector2 away, Vector2 rest);
    Routine CoWarnAndOpen(Action callback);

    std::vector<Ref<Node>> topUIRectTr;
    std::vector<Ref<Node>> leftMiddleUIRectTr;
    std::vector<Ref<Node>> bottomUIRectTr;
    Ref<Text> stageNameText;
    Ref<Node> timerObj;
    Ref<EnemyStatusView> enemyStatusView;

    std::vector<Panel> topPanels;
    std::vector<Panel> leftPanels;
    std::vector<Panel> bottomPanels;
};

}  // namespace asteron
