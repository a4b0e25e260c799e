/*
 * Maps a tween's linear progress from 0 to 1 onto the Tweeny curve chosen by `Ease`. The two ends
 * are settled before a curve is run.
 */
#include <cstdint>  // Tweeny needs it first

#include <tweeny/tweeny.h>

#include "engine/tween/tween.h"

namespace asteron {
namespace {

// The curve is passed as an object only so that its type can be deduced; the work is in its static
// `run`, here going from 0 to 1.
template <class Curve>
float Run(Curve, float fraction) {
    return Curve::run(fraction, 0.0f, 1.0f);
}

}  // namespace

float ApplyEase(Ease ease, float fraction) {
    using tweeny::easing;
    // Gives exactly 0 and 1 at the ends, free of a curve's rounding, and clamps what lies outside:
    // 1.3 gives 1. A sequence relies on the exact 1 to finish its steps.
    if (fraction <= 0 || fraction >= 1) {
        return fraction <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear:
            return Run(easing::linear, fraction);
        case Ease::InSine:
            return Run(easing::sinusoidalIn, fraction);
        case Ease::OutSine:
            return Run(easing::sinusoidalOut, fraction);
        case Ease::InOutSine:
            return Run(easing::sinusoidalInOut, fraction);
        case Ease::InQuad:
            return Run(easing::quadraticIn, fraction);
        case Ease::OutQuad:
            return Run(easing::quadraticOut, fraction);
        case Ease::InOutQuad:
            return Run(easing::quadraticInOut, fraction);
        case Ease::InCubic:
            return Run(easing::cubicIn, fraction);
        case Ease::OutCubic:
            return Run(easing::cubicOut, fraction);
        case Ease::InOutCubic:
            return Run(easing::cubicInOut, fraction);
        case Ease::InQuart:
            return Run(easing::quarticIn, fraction);
        case Ease::OutQuart:
            return Run(easing::quarticOut, fraction);
        case Ease::InOutQuart:
            return Run(easing::quarticInOut, fraction);
        case Ease::OutQuint:
            return Run(easing::quinticOut, fraction);
        case Ease::OutCirc:
            return Run(easing::circularOut, fraction);
        // The Back curves leave the range from 0 to 1 on the way, so callers must bear values
        // outside it.
        case Ease::InBack:
            return Run(easing::backIn, fraction);
        case Ease::OutBack:
            return Run(easing::backOut, fraction);
        case Ease::InOutBack:
            return Run(easing::backInOut, fraction);
        case Ease::OutBounce:
            return Run(easing::bounceOut, fraction);
    }
    // A value without a case above moves linearly.
    return fraction;
}

}  // namespace asteron
