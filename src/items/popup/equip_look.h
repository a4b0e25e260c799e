#pragma once

#include "engine/node.h"
#include "ui/contents_color.h"
#include "ui/notices/ntype.h"

namespace asteron::Equip {

/// The colour of every tab and filter label of the equipment popup, and of a stat line that counts or does not.
constexpr Color LabelColor(bool isOn) {
    return isOn ? ContentsColor::PASS_YELLOW : ContentsColor::PASS_BLUE;
}

/// An icon that is not owned, or a button that does not work, is half transparent.
constexpr Color IconColor(bool isOn) {
    return isOn ? ContentsColor::BUTTON_ENABLE : ContentsColor::BUTTON_DISENABLE;
}

/// Shrinks a level-up button while it is pressed.
void ScalePressed(const Ref<Node>& button, bool isPressed);

/// Bobs the arrow that says "this can grow" up from a local height, until its tweens are killed.
void Bob(const Ref<Node>& arrow, float fromY);

/// Draws the dot of a toggle. A lit dot on the selected toggle counts as seen, which may put it out.
void DrawSeenDot(const Ref<Node>& dot, NType kind, bool isSelected);

}  // namespace asteron::Equip
