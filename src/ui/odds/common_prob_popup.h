#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/schema/records/items.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class ProbLineInfo;

/// The odds of random boxes that differ only by level: the first box's chances, then what each level gives.
class CommonProbPopup : public BasePopup {
    COMPONENT(CommonProbPopup, BasePopup);

public:
    /// Each box's slots by its id, which ends in its level.
    using Boxes = OrderedMap<std::string, std::vector<S::RandomBoxItemStruct>>;

    using BasePopup::Init;
    void Init(Boxes boxes);

private:
    void SetProbLine();
    void SetProductLine();
    void SetWidthTitleBg(float value);

    Ref<ProbLineInfo> defaultProbLineInfo;
    Ref<Node> lineGroupRootRectTr;
    Ref<Node> titleBgRectTr;
    Boxes randomBoxGroupDic;
    float titleBgWidth = 170;
};

}  // namespace asteron
