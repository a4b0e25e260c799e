/*
 * Draws the badge and its tooltip from one report, which Refresh keeps in static state. A null
 * report hides the badge and makes the tooltip due again. The next report that is not null fills
 * the texts and hands over to CheckToolTipState.
 */
#include "app/hud/hot_time_group.h"

#include <utility>

#include "base/format.h"
#include "base/runs.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kToolTipSeconds = 0.3f;
constexpr auto kToolTipFormat =
    "{0:HH:mm}~{1:HH:mm}까지 일반\n이인종 처치 시 골드 드롭량 {2}배!\n적용 시점은 사용자마다 약간의\n"
    "시간 차가 있을 수 있습니다.\n다른 스테이지로 이동하면 바로\n적용됩니다.";

}  // namespace

DESCRIBE(HotTimeGroup) {
    FIELDS(hotTimeGroupObj, toolTipObj, titleText, periodText, toolTipDescText);
}

void HotTimeGroup::Refresh(Json info) {
    hotTimeInfo = std::move(info);
    const Json& hotTime = hotTimeInfo;
    hotTimeGroupObj->SetActive(!hotTime.IsNull());
    if (hotTime.IsNull()) {
        isToolTipDue = true;
        return;
    }

    const float ratio = hotTime["ratio_value"].AsFloat();
    const DateTime start = hotTime["start_time"].AsDateTime();
    const DateTime end = hotTime["end_time"].AsDateTime();
    titleText->SetText(Format("핫타임! 골드{0}배", ratio));
    periodText->SetText(Format("{0:HH:mm}~{1:HH:mm}", start, end));
    toolTipDescText->SetText(Format(kToolTipFormat, start, end, ratio));
    // The exchange clears the flag as it reads it, so further reports during the same hot time
    // update the texts without touching the tooltip.
    if (std::exchange(isToolTipDue, false)) {
        CheckToolTipState();
    }
}

void HotTimeGroup::CheckToolTipState() {
    Tween::KillAll(toolTipObj);
    if (toolTipObj->IsActiveSelf()) {
        // The node is switched off only after the shrink, or the fold would not be seen.
        Tween::Scale(toolTipObj, 0, kToolTipSeconds).OnComplete([this] { toolTipObj->SetActive(false); });
    } else {
        toolTipObj->SetActive(true);
        Tween::Scale(toolTipObj, 1, kToolTipSeconds);
    }
}

const bool HotTimeGroup::kForgottenAtRunEnd = Runs::Restores(hotTimeInfo, isToolTipDue);

}  // namespace asteron
