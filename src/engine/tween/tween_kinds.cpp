/*
 * Builds the concrete tweens, each of which ends up in `Tween::Custom` with a function that runs
 * later, reads the starting value and returns a closure mapping progress to a new value. Nothing
 * is read from the target when a tween is made, so a step waiting in a timeline starts from
 * wherever the target is by then. The closures hold copies of their arguments and share no state.
 * Two tweens that write the same property therefore overwrite each other, and the one applied last
 * in a frame wins. Motions that pace themselves ask for a linear ease, as the default would
 * distort them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/node.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

/// Changes what `get` reads and `set` writes on the target.
template <class Target, class Value, class Set>
Tween Change(const Ref<Target>& target, Value (Target::*get)() const, Set set, Value to, float seconds) {
    // The outer function runs at the first update and the inner one at each update. Reading `from`
    // in the inner capture freezes it once; reading it at each update would chase its own output.
    return Tween::Custom(*target, seconds, [=]() -> Tween::Apply {
        return [=, from = ((*target).*get)()](float progress) { ((*target).*set)(Lerp(from, to, progress)); };
    });
}

/// Changes one axis and leaves the others to whoever else moves them.
template <class Vector>
Tween ChangeAxis(const Ref<Node>& node, Vector (Node::*get)() const, void (Node::*set)(Vector), float Vector::* axis,
                 float to, float seconds) {
    // Only the one axis is remembered from the start. The rest of the vector is read afresh at
    // each update, so an x and a y tween can run on the same node at once.
    return Tween::Custom(*node, seconds, [=]() -> Tween::Apply {
        return [=, from = ((*node).*get)().*axis](float progress) {
            Vector value = ((*node).*get)();
            value.*axis = Lerp(from, to, progress);
            ((*node).*set)(value);
        };
    });
}

// Adds a parabola to a straight move. It writes the whole vector, so a single-axis tween of the
// same position does not combine with it.
Tween JumpWith(const Ref<Node>& node, Vector3 (Node::*get)() const, void (Node::*set)(Vector3), Vector3 to, float power,
               int jumps, float seconds) {
    const auto begin = [=]() -> Tween::Apply {
        return [=, from = ((*node).*get)()](float progress) {
            // The fraction within the current arc. With 2 jumps, progress 0.25 gives 0.5, the top
            // of the first arc, and progress 0.5 gives 0, the landing between them. The height 4 *
            // power * arc * (1 - arc) is `power` at 0.5 and 0 at both ends, so progress 1 lands
            // exactly on `to`.
            const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
            ((*node).*set)(Lerp(from, to, progress) + Vector3(0, 4 * power * arc * (1 - arc)));
        };
    };
    // A caller can still choose another ease, since a later `SetEase` acts on the same tween.
    return Tween::Custom(*node, seconds, begin).SetEase(Ease::Linear);
}

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vector2> ShakeOffsets(int jolts, float strength, float randomness) {
    // Starts with one offset at rest. The result holds `jolts` + 1 entries, which `Shake` relies
    // on when it reads the entry after the current one.
    std::vector<Vector2> offsets(1);
    float degrees = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < jolts - 1; ++i) {
        // The reach shrinks evenly: 4 jolts of strength 8 pass through 8, 6 and 4, then return to
        // rest.
        const float reach = strength * static_cast<float>(jolts - i) / static_cast<float>(jolts);
        offsets.push_back(Transform::Of({}, degrees, {reach, reach}).xAxis);
        // Half a turn points straight back, and the random part bends it by at most `randomness`
        // degrees either way.
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    offsets.emplace_back();
    return offsets;
}

/// Where each visible character of a rich text ends, in bytes.
std::vector<size_t> CharacterEnds(const std::string& text) {
    // In UTF-8 each byte of a character after its first has the form 10xxxxxx. The size check lets
    // the caller ask about the byte past the end.
    const auto isContinuation = [&](size_t i) { return i < text.size() && (text[i] & 0xC0) == 0x80; };
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); ++i) {
        // A tag is jumped over whole and adds no entry. A '<' with no '>' after it counts as an
        // ordinary character.
        if (const size_t tagEnd = text[i] == '<' ? text.find('>', i) : text.npos; tagEnd != text.npos) {
            i = tagEnd;
        } else if (!isContinuation(i + 1)) {
            // A character ends where the next byte does not continue it. In "a<b>é</b>" the ends
            // are 1 and 6, as the two bytes of "é" count once.
            ends.push_back(i + 1);
        }
    }
    return ends;
}

/// The start of a rich text, with the tags that are still open there closed.
std::string WithTagsClosed(std::string start) {
    std::vector<std::string> openTags;
    for (size_t tag = start.find('<'); tag != start.npos; tag = start.find('<', tag + 1)) {
        // The name stops at '=' or '>', so "<color=red>" is remembered as "color" and closed with
        // "</color>".
        const size_t nameEnd = start.find_first_of("=>", tag);
        if (start[tag + 1] == '/' && !openTags.empty()) {
            // A closing tag ends the one opened last, without comparing names, so the tags must be
            // properly nested.
            openTags.pop_back();
        } else if (nameEnd != start.npos) {
            openTags.push_back(start.substr(tag + 1, nameEnd - tag - 1));
        }
    }
    // Closes the innermost tag first: "<b><i>x" becomes "<b><i>x</i></b>".
    for (; !openTags.empty(); openTags.pop_back()) {
        start += "</" + openTags.back() + ">";
    }
    return start;
}

}  // namespace

// The move functions differ only in the getter and setter they pass, and these must belong
// together: a start read in one space and written in another would make the node leap.
Tween Tween::Move(const Ref<Node>& node, Vector3 to, float seconds) {
    return Change(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveX(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, &Node::Position, &Node::SetPosition, &Vector3::x, to, seconds);
}

Tween Tween::MoveY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, &Node::Position, &Node::SetPosition, &Vector3::y, to, seconds);
}

Tween Tween::LocalMove(const Ref<Node>& node, Vector3 to, float seconds) {
    return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::x, to, seconds);
}

Tween Tween::LocalMoveY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::y, to, seconds);
}

Tween Tween::AnchoredMove(const Ref<Node>& node, Vector2 to, float seconds) {
    return Change(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::AnchoredX(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vector2::x, to, seconds);
}

Tween Tween::AnchoredY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vector2::y, to, seconds);
}

Tween Tween::Jump(const Ref<Node>& node, Vector3 to, float power, int jumps, float seconds) {
    return JumpWith(node, &Node::Position, &Node::SetPosition, to, power, jumps, seconds);
}

Tween Tween::LocalJump(const Ref<Node>& node, Vector3 to, float power, int jumps, float seconds) {
    return JumpWith(node, &Node::LocalPosition, &Node::SetLocalPosition, to, power, jumps, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, float to, float seconds) {
    return Scale(node, {to, to}, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, Vector2 to, float seconds) {
    // `SetScale` is overloaded, and the compiler cannot deduce the helper's setter type from the
    // bare name, so the cast picks the overload.
    return Change(node, &Node::Scale, static_cast<void (Node::*)(Vector2)>(&Node::SetScale), to, seconds);
}

Tween Tween::ScaleX(const Ref<Node>& node, float to, float seconds) {
    // Naming `Vector2` fixes the setter's parameter type, which selects the right `SetScale`
    // overload.
    return ChangeAxis<Vector2>(node, &Node::Scale, &Node::SetScale, &Vector2::x, to, seconds);
}

Tween Tween::ScaleY(const Ref<Node>& node, float to, float seconds) {
    return ChangeAxis<Vector2>(node, &Node::Scale, &Node::SetScale, &Vector2::y, to, seconds);
}

Tween Tween::SizeDelta(const Ref<Node>& node, Vector2 to, float seconds) {
    return Change(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tween::Rotate(const Ref<Node>& node, float to, float seconds) {
    return Change(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween Tween::Shake(const Ref<Node>& node, float seconds, float strength, int vibrato, float randomness) {
    // 10 a second for 0.5 seconds makes 5 jolts. At least 2 are needed, because a single one would
    // lead from rest to rest without moving.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto begin = [=]() -> Apply {
        // The resting place and the random offsets are fixed once, at the start. Anything else
        // that moves the node meanwhile is overwritten, as each update sets rest plus offset.
        return [=, rest = node->AnchoredPosition(),
                offsets = ShakeOffsets(jolts, strength, randomness)](float progress) {
            const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jolts);
            // With 5 jolts, progress 0.5 gives 2.5, halfway from offset 2 to offset 3. Progress 1
            // gives 5, and the limit of 4 keeps `jolt + 1` on the last entry.
            const int jolt = std::min(static_cast<int>(along), jolts - 1);
            node->SetAnchoredPosition(rest + Lerp(offsets[jolt], offsets[jolt + 1], along - static_cast<float>(jolt)));
        };
    };
    return Custom(*node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    return Change(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::Fade(const Ref<Graphic>& graphic, float to, float seconds) {
    return Change(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tween::Fade(const Ref<CanvasGroup>& group, float to, float seconds) {
    // `alpha` is a plain field here, with no getter and setter to hand to `Change`.
    return Custom(*group, seconds, [=]() -> Apply {
        return [=, from = group->alpha](float progress) { group->alpha = Lerp(from, to, progress); };
    });
}

Tween Tween::Value(const Ref<Object>& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(*target, seconds, [=]() -> Apply { return [=](float progress) { set(Lerp(from, to, progress)); }; });
}

Tween Tween::Value(const Ref<Object>& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    // Runs a number from 0 to 1 and mixes the colours from it, so both overloads share one path.
    return Value(target, 0, 1, seconds, [=](float progress) { set(Lerp(from, to, progress)); });
}

Tween Tween::TypeText(const Ref<Object>& target, std::string text, float seconds,
                      std::function<void(const std::string&)> set) {
    const std::vector<size_t> ends = CharacterEnds(text);
    const auto show = [=](float typed) {
        // Fractions are dropped, so a character shows once it is fully reached. An ease that dips
        // below 0 must be stopped there, since converting a negative float to `size_t` is
        // undefined.
        const auto count = static_cast<size_t>(std::max(typed, 0.0f));
        set(count >= ends.size() ? text : WithTagsClosed(text.substr(0, count == 0 ? 0 : ends[count - 1])));
    };
    return Value(target, 0, static_cast<float>(ends.size()), seconds, show).SetEase(Ease::Linear);
}

}  // namespace asteron
