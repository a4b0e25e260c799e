#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/sprite.h"

namespace asteron {

/// A piece of a cut-out. Lengths are canvas units.
struct FigurePart {
    std::string name;
    /// The index of the part that carries it.
    std::optional<size_t> parent;
    /// None for a mere joint.
    Sprite sprite;
    /// Where the picture lies around the joint.
    Rect area;
    PartPose rest;
};

/// A cut-out and the clips that move it, as written under content/Animations/; docs/art.md describes the files.
/// Controllers stay loaded for the whole process, so plain pointers to them are safe.
struct AnimatorController {
    /// The controller "Animations/<folder>/<name>/Controller", or null. Throws when a file of that folder is broken.
    static const AnimatorController* Find(std::string_view path);

    /// The same, but throws when it is missing.
    static const AnimatorController& Load(std::string_view path);

    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view clipName) const;
    bool HasClip(std::string_view clipName) const { return FindClip(clipName) != nullptr; }

    std::string name;
    /// The picture of the whole figure, which gives its size; may be none.
    Sprite skin;
    /// Back to front.
    std::vector<FigurePart> parts;
    /// At least one; the first is the default state.
    std::vector<AnimationClip> clips;
};

void ParseLayoutValue(std::string_view text, const AnimatorController*& value);

}  // namespace asteron
