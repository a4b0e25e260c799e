/*
 * Describes the handler base with no fields, properties or signals.
 */
#include "engine/canvas/pointer_handler.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(PointerHandler) {}

}  // namespace asteron
