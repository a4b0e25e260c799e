#pragma once

#include "base/json.h"
#include "engine/component.h"

namespace asteron {

class Text;

/// The HUD's badge for the hours in which enemies drop more gold.
class HotTimeGroup : public Component {
    COMPONENT(HotTimeGroup, Component);

public:
    /// The latest report, which outlives the scene; null outside a hot time.
    static const Json& GetHotTimeInfo() { return hotTimeInfo; }

    /// Shows or hides the badge. The tooltip opens by itself once for each hot time.
    void Refresh(Json info);

    /// Opens the tooltip, or folds it away.
    void CheckToolTipState();

private:
    static inline Json hotTimeInfo;
    static inline bool isToolTipDue = true;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;

    Ref<Node> hotTimeGroupObj;
    Ref<Node> toolTipObj;
    Ref<Text> titleText;
    Ref<Text> periodText;
    Ref<Text> toolTipDescText;
};

}  // namespace asteron
