/*
 * Copies a text's preferred size to a rectangle at every update, measuring the height at the
 * preferred width.
 */
#include "ui/widgets/preffered_text_size.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(PrefferedTextSize) {
    FIELDS(rectTr, text);
}

void PrefferedTextSize::Update() {
    rectTr->SetSize({text->PreferredWidth(), text->PreferredHeight(text->PreferredWidth())});
}

}  // namespace asteron
