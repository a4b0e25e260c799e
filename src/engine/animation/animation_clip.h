#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/tween/tween.h"

namespace asteron {

/// Where a part of a figure is, seen from the part that carries it.
struct PartPose {
    float x = 0;
    float y = 0;
    /// Degrees, counter-clockwise.
    float turn = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;

    Transform ToTransform() const { return Transform::Of({x, y}, turn, {scaleX, scaleY}); }
};

/// One value of one part over time. Places and turns are added to the rest pose, scales multiply it, alpha replaces it.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way that leads to this key.
        Ease ease = Ease::InOutSine;
    };

    /// Before the first key and after the last, the value stands still.
    float ValueAt(float time) const;
    void ApplyTo(PartPose& pose, float time) const;

    std::string part;
    float PartPose::* channel = nullptr;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

/// A named movement. Times are seconds at speed 1.
struct AnimationClip {
    /// Calls the handlers of that name on the animator's node.
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    /// The state that follows: its own name for a loop, empty to stay on the last pose.
    std::string next;
    std::vector<AnimationCurve> curves;
    /// In order of time.
    std::vector<Event> events;
};

}  // namespace asteron
