#pragma once

#include "base/event.h"
#include "engine/node.h"

/// The ways in and out that enemies share with the deal rank's small fry. Each moves a body inside its unit.
namespace asteron::EnemyMotions {

/// Where a body waits to the right of the screen.
constexpr float kOffStageX = 10;

void SlideIn(const Ref<Node>& body, float fromX, Action onArrival);
void JumpIn(const Ref<Node>& body, Action onArrival);

/// Hangs the body under `pivot` and flings that off the stage in one of three ways. With `mayGrow`, the one that hits
/// the screen swells on its way.
void FlyOff(const Ref<Node>& body, const Ref<Node>& pivot, bool mayGrow, Action onGone);

}  // namespace asteron::EnemyMotions
