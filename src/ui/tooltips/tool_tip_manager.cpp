/*
 * Creates a tooltip's frame under `toolTipRoot` and has it take in the content. The static call
 * goes through `instance`, so a manager must have woken first.
 */
#include "ui/tooltips/tool_tip_manager.h"

#include "engine/layout/describe.h"
#include "ui/tooltips/tool_tip_ui.h"

namespace asteron {

DESCRIBE(ToolTipManager) {
    FIELDS(goToolTipUI, toolTipRoot);
}

Ref<ToolTipUI> ToolTipManager::Active(const Ref<Node>& spawnTr, const Ref<Node>& content) {
    return instance->ActiveUI(spawnTr, content);
}

Ref<ToolTipUI> ToolTipManager::ActiveUI(const Ref<Node>& spawnTr, const Ref<Node>& content) {
    const Ref<ToolTipUI> frame = goToolTipUI.Instantiate(toolTipRoot)->GetComponent<ToolTipUI>();
    // A frame layout without a `ToolTipUI` gives none, and the content is not placed.
    if (frame) {
        frame->Active(spawnTr, content);
    }
    return frame;
}

}  // namespace asteron
