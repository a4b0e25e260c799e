#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "ui/popups/base_popup.h"
#include "ui/tooltips/tool_tip_ui.h"

namespace asteron {

struct PlayerCharacterData;
class Text;

/// One row of a breakdown of combat power.
class StatDetailTextInfo : public Component {
    COMPONENT(StatDetailTextInfo, Component);

public:
    void SetTextTitle(const std::string& text);

    /// A value is green while it is active and grey otherwise; the total is always orange.
    void SetTextValue(size_t column, const std::string& text, bool isActive, bool isFinal);

    Ref<Text> statTitle;
    std::vector<Ref<Text>> valueTexts;
};

/// Where each stat of an owned hero comes from. It is filled once, when it opens.
class StatPowerPopup : public BasePopup {
    COMPONENT(StatPowerPopup, BasePopup);

public:
    static Ref<StatPowerPopup> Open(const Row<PlayerCharacterData>& pData);

    void SetTextStatic();
    void Apply(const Row<PlayerCharacterData>& selPlayerCharData);

    std::vector<Ref<Text>> headerTexts;
    std::vector<Ref<StatDetailTextInfo>> statDetailTextInfoList;
};

/// The small form of the breakdown, "Prefabs/ToolTip/StatPowerToolTip", which fills only the hero's own values.
class StatPowerToolTipUI : public BaseToolTipUI {
    COMPONENT(StatPowerToolTipUI, Component);

public:
    void Init() override { SetTextStatic(); }
    void SetTextStatic();
    void Apply(const Row<PlayerCharacterData>& selPlayerCharData);

    Ref<Text> toolTipTitleText;
    std::vector<Ref<Text>> headerTexts;
    std::vector<Ref<StatDetailTextInfo>> statDetailTextInfoList;
};

}  // namespace asteron
