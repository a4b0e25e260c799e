#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "core/store/row.h"
#include "engine/component.h"
#include "engine/tween/tween.h"

namespace asteron {

class CanvasGroup;
class DelegatePopup;
class Image;
class Text;
struct DelegateData;
struct EnemyData;
struct PlayerCharacterData;
class DelegateView;

/// The mark of an idle area: a flag on a slowly turning ring.
class DelegateAreaUIInfo : public Component {
    COMPONENT(DelegateAreaUIInfo, Component);

public:
    void Init(Color color);

    Ref<Image> markBgImage;
    Ref<Image> markImage;

private:
    void OnDestroy() override;
};

/// The faces of the heroes who are away on an area.
class DelegatingUIInfo : public Component {
    COMPONENT(DelegatingUIInfo, Component);

public:
    void Init(const std::vector<Row<PlayerCharacterData>>& heroes);

    /// At least as many as the largest team.
    std::vector<Ref<Image>> delegatingCharImageList;
    Ref<Image> bgImage;
};

/// The bubble with the boss of the selected area. It opens away from the nearer edges of the screen.
class DelegateBossUIInfo : public Component {
    COMPONENT(DelegateBossUIInfo, Component);

public:
    enum class PivotX { LEFT, RIGHT, MAX };
    enum class PivotY { BOTTOM, TOP, MAX };
    struct Pivot {
        PivotX x = PivotX::LEFT;
        PivotY y = PivotY::BOTTOM;
    };

    void Init(const Ref<DelegateView>& view);
    void SetTweenScaleOn();
    void SetTweenScaleOff();

    /// Where the bubble stands on the screen.
    Pivot GetPivot() const;
    /// The bubble's place beside its marker for a pivot.
    static Vector3 PlaceOf(Pivot pivot);

    Ref<DelegateView> delegateView;
    Row<DelegateData> delegateData;
    /// The area's id in three digits, which names the boss's portrait.
    std::string delegateId;
    Ref<Image> bossImage;
    Ref<Image> attributeImage;
    Ref<Text> bossNameText;
    Ref<Text> bossLevelText;
    /// The body, whose pivot and scale the opening moves.
    Ref<Node> goBossBg;
    /// The body's pictures and texts, which leave its end free for the marker.
    Ref<Node> contentRect;
};

/// One area's marker on the world map: its state, its countdown and its boss bubble.
class DelegateView : public Component {
    COMPONENT(DelegateView, Component);

public:
    void Init(const Row<DelegateData>& data, const Ref<DelegatePopup>& popup);
    void Refresh();
    void RefreshRemainTime();
    void RefreshInfo();
    /// Sets the info panel's timer and buttons, when the popup has the panel. A text other than empty replaces the
    /// timer's.
    void SettingDelegateInfos(Color color, bool isTimerShown, bool isStartShown, bool isCompleteShown,
                              bool isAutoPresetShown, Vector2 completePosition, const std::string& text);
    void SetTextRemainTime(int seconds);
    std::string GetBossLevelValue() const;
    void SetActiveBossUIInfo(bool isShown);
    void OnDelegateInfoClick();

    const std::string& AreaId() const;
    /// The heroes of the owner who are away on this area's record.
    std::vector<Row<PlayerCharacterData>> HeroesAway() const;

    Ref<DelegatePopup> delegatePopup;
    Row<DelegateData> delegateData;
    Row<EnemyData> bossData;
    /// Its bubble is open: it is the selected area.
    bool isActive = false;
    /// Seconds left, counted down here.
    int delegateRemainTime = 0;
    Tween tweener;

    Ref<DelegateAreaUIInfo> delegateAreaUIInfo;
    Ref<DelegateBossUIInfo> delegateBossUIInfo;
    Ref<DelegatingUIInfo> delegatingUIInfo;
    Ref<Text> remainTimeText;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnDestroy() override;
    Routine CoRemainTime();
};

}  // namespace asteron
