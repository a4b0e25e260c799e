/*
 * Registers a marker component with no fields, properties or signals to bind.
 */
#include "engine/canvas/unmasked.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(Unmasked) {}

}  // namespace asteron
