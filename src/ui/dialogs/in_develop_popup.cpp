/*
 * Registers a popup that adds no fields or handlers to its base.
 */
#include "ui/dialogs/in_develop_popup.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(InDevelopPopup) {}

}  // namespace asteron
