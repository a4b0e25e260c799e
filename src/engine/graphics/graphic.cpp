/*
 * Describes the properties that graphics have in common, for layouts.
 */
#include "engine/graphics/graphic.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(Graphic) {
    PROPERTIES(color, order, takesTaps);
}

}  // namespace asteron
