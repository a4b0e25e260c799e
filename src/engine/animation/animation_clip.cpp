/*
 * Works out a curve's value at a given time and blends it into the pose of a part.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace asteron {

float AnimationCurve::ValueAt(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) {
        return to->value;
    }
    const Key& from = *std::prev(to);
    if (to == keys.end()) {
        return from.value;
    }
    // The upper bound is strictly later than `time`, so the divisor is never zero, even where keys
    // share a time. Between keys at 1 and 3, time 1.5 gives 0.25 before easing.
    return Lerp(from.value, to->value, ApplyEase(to->ease, (time - from.time) / (to->time - from.time)));
}

void AnimationCurve::ApplyTo(PartPose& pose, float time) const {
    const float value = ValueAt(time);
    if (channel == &PartPose::alpha) {
        pose.alpha = value;
    } else if (channel == &PartPose::scaleX || channel == &PartPose::scaleY) {
        pose.*channel *= value;
    } else {
        pose.*channel += value;
    }
}

}  // namespace asteron
