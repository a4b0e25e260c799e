#pragma once

#include <vector>

#include "engine/component.h"
#include "ui/notices/ntype.h"

namespace asteron {

/// A red dot on a button. It only draws what the rule of its kind has decided.
class NoticeUI : public Component {
    COMPONENT(NoticeUI, Component);

public:
    /// Joins the manager's widgets.
    void Init();

    /// Takes on a kind and shows its state.
    void Active(NType kind);

    /// Forcing lets the rule decide anew first.
    void Refresh(bool isForced = false);

    /// The player has looked at the content.
    void Check(bool isForced = false);

    /// A further kind that `Check` refreshes.
    void AddGroupType(NType kind);
    void SetActiveNotice(bool isActive);

    NType nType = NType::None;

    /// A second kind whose refresh redraws this dot.
    NType nGroupType = NType::None;

private:
    void Awake() override;
    void OnDestroy() override;

    bool isInitSelf = false;
    std::vector<NType> nTypeGroupList;
    Ref<Node> noticeObj;
};

}  // namespace asteron
