#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/layout/prefab.h"
#include "engine/sprite.h"

namespace asteron {

class FeverUIInfo;
class SpriteRenderer;
class Text;

/// Fever, the timed burst of the team that the heroes' attacks charge. A scene gets it from
/// `Widgets/Battle/FeverGauge`.
class FeverManager : public Component {
    COMPONENT(FeverManager, Component);

public:
    /// The full gauge.
    static constexpr int kNeedAttackCount = 200;

    static inline Ref<FeverManager> instance;
    /// Whether the fever background is drawn.
    static inline bool isFeverModeEffect = true;

    /// Reads the stored setting; once, before the first scene.
    static void Init();

    /// One hero attack.
    void PlusAttackCount();
    /// Starts an automatic fever that is due, or else shows the button exactly when the gauge is full.
    void CheckFeverButtonState();
    /// Reads the upgrade's level again.
    void Refresh();
    void OnFeverButtonClick();
    /// Ends a running fever and fills the gauge.
    void FeverFullCharge();
    /// Ends fever and empties the gauge; the button is left as it is.
    void StopFeverTime();

    int curAttackCount = 0;
    bool isFeverTime = false;
    /// The heroes' attack bonus in percent; 0 outside fever.
    float powerUpPer = 0;
    /// How fast the heroes' animations and attack clocks run.
    float speedUpValue = 1;

private:
    void Awake() override;
    void Start() override;

    void LoadBackgrounds();
    Routine CoRefreshBg();
    Routine CoFeverTime();
    void SetSpeed(float speed);
    void ShowBar(float fraction);
    void ShowGauge();

    Ref<Text> feverText;
    Ref<Node> feverBarRectTr;
    Ref<Node> feverButtonObj;
    Prefab feverBgPrefab;
    Ref<SpriteRenderer> feverBgSpriteRenderer;
    Prefab feverUIPrefab;
    Ref<FeverUIInfo> feverUIInfo;

    /// The length of a fever in seconds.
    float feverTime = 0;
    /// The frames of the background for the current level.
    std::vector<Sprite> feverBgSpriteList;
    std::map<std::string, Sprite> bgSpriteDic;
    bool isLoadingAssets = false;
};

}  // namespace asteron
