/*
 * Lowers a node's rotation at every update, with `fmod` keeping the angle within one turn so that
 * it stays precise.
 */
#include "ui/widgets/spinner.h"

#include <cmath>

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(Spinner) {
PROPERTIES(degreesPerSecond);
}

void Spinner::Update() { node->SetRotation(std::fmod(node->Rotation() - degreesPerSecond * Time::UnscaledDelta(), 360.0f)); }

}  // namespace asteron
