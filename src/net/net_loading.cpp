/*
 * Spins the icon at an even pace on unscaled time while the component is enabled, starting from
 * angle zero each time it is shown again.
 */
#include "net/net_loading.h"

#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kTurnDegrees = -359;
constexpr float kTurnSeconds = 2;

}  // namespace

DESCRIBE(NetLoading) {
    FIELDS(iconTr);
}

void NetLoading::OnEnable() {
    iconTr->SetRotation(0);
    Tween::Rotate(iconTr, kTurnDegrees, kTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever).SetUnscaled();
}

void NetLoading::OnDisable() {
    Tween::KillAll(iconTr);
}

}  // namespace asteron
