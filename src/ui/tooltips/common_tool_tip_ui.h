#pragma once

#include <string>

#include "core/schema/records/items.h"
#include "engine/component.h"
#include "ui/ui_util.h"

namespace asteron {

/// The usual content of a tooltip: an item's name or a given text.
class CommonToolTipUI : public Component {
    COMPONENT(CommonToolTipUI, Component);

public:
    /// Opens a tooltip with this content at `spawnTr`, to be filled with `Apply`.
    static Ref<CommonToolTipUI> Open(const Ref<Node>& spawnTr);

    void Init() {}
    void Apply(const S::DropStruct& dropStruct);
    void Apply(const std::string& text, bool bUseTextID, int fontSize, TextAnchor textAnchor);

    Ref<Text> itemNameText;
    Ref<Text> itemDescText;

private:
    void ShowName(const std::string& name);
};

}  // namespace asteron
