/*
 * A cell of the attendance table that decides nothing itself: its owner passes in the check mark
 * and the focus, and receives the taps.
 */
#pragma once

#include <functional>

#include "base/json.h"
#include "engine/component.h"
#include "engine/sprite.h"
#include "engine/tween/tween.h"

namespace asteron {

class Image;
class Text;
struct AttendanceData;

/// One day of the attendance table.
class AttendanceUIInfo : public Component {
    COMPONENT(AttendanceUIInfo, Component);

public:
    /// Takes one reward of "get_dailyreward"; `dayNumber` counts from 1.
    void Apply(const Json& rewardToken, int dayNumber, bool isRecved, bool isFocus);
    void Refresh(bool isRecved, bool isFocus);
    void StopPulse();
    void OnAttendanceUIInfoClick();

    // Receives the day last given to `Apply`. While it is empty, taps are ignored.
    std::function<void(int day)> onAttendanceUIInfoClick;

private:
    void ShowReward(const AttendanceData& reward);
    void SetSpriteItemIcon(Sprite sprite, float scale);

    int day = 1;
    // The endless pulse of `focusObj`. Stop it before storing another, or the handle to the old
    // one is lost.
    Tween tweener;

    Ref<Text> dayText;
    Ref<Text> itemCountText;
    Ref<Image> itemIconImage;
    Ref<Node> checkObj;
    Ref<Node> focusObj;
};

}  // namespace asteron
