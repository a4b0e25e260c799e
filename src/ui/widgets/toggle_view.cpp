/*
 * Lets a layout bind a toggle's text, background and selection mark, all declared optional, while
 * the setters keep no copy and pass each value straight to UIUtil for the bound part.
 */
#include "ui/widgets/toggle_view.h"

#include "engine/layout/describe.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(ToggleView) {
    OPTIONAL_FIELDS(toggleInfoText, toggleInfoBg, toggleSelectObj);
    HANDLERS(OnToggleInfoClick);
}

void ToggleView::SetTextToggle(const std::string& value) {
    UIUtil::SetText(toggleInfoText, value);
}

void ToggleView::SetActiveSelect(bool isActive) {
    UIUtil::SetActive(toggleSelectObj, isActive);
}

void ToggleView::SetColorText(Color color) {
    UIUtil::SetColor(toggleInfoText, color);
}

void ToggleView::SetColorBG(Color color) {
    UIUtil::SetColor(toggleInfoBg, color);
}

}  // namespace asteron
