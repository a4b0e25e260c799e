#pragma once

#include "base/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace asteron {

class Graphic;

/// One coordinate of a node at a time; the others stay.
namespace ExtensionContainer {

/// Writes one coordinate of a vector that a node keeps, such as its local position, or adds to it.
template <class V>
class Coordinate {
public:
    using Getter = V (Node::*)() const;
    using Setter = void (Node::*)(V);
    enum class Write { Set, Add };

    constexpr Coordinate(Getter get, Setter set, float V::* axis, Write write = Write::Set)
        : get(get), set(set), axis(axis), write(write) {}

    void operator()(const Ref<Node>& node, float value) const {
        V vector = ((*node).*get)();
        vector.*axis = write == Write::Add ? vector.*axis + value : value;
        ((*node).*set)(vector);
    }

private:
    Getter get;
    Setter set;
    float V::* axis;
    Write write;
};

using Coordinate2 = Coordinate<Vector2>;
using Coordinate3 = Coordinate<Vector3>;
constexpr auto kAdd = Coordinate3::Write::Add;

inline constexpr Coordinate3 SetLocalX{&Node::LocalPosition, &Node::SetLocalPosition, &Vector3::x},
    SetLocalY{&Node::LocalPosition, &Node::SetLocalPosition, &Vector3::y},
    SetLocalZ{&Node::LocalPosition, &Node::SetLocalPosition, &Vector3::z};
inline constexpr Coordinate3 AddLocalX{&Node::LocalPosition, &Node::SetLocalPosition, &Vector3::x, kAdd},
    AddLocalY{&Node::LocalPosition, &Node::SetLocalPosition, &Vector3::y, kAdd},
    AddLocalZ{&Node::LocalPosition, &Node::SetLocalPosition, &Vector3::z, kAdd};

/// In world units.
inline constexpr Coordinate3 SetX{&Node::Position, &Node::SetPosition, &Vector3::x},
    SetY{&Node::Position, &Node::SetPosition, &Vector3::y}, SetZ{&Node::Position, &Node::SetPosition, &Vector3::z};
inline constexpr Coordinate3 AddX{&Node::Position, &Node::SetPosition, &Vector3::x, kAdd},
    AddY{&Node::Position, &Node::SetPosition, &Vector3::y, kAdd},
    AddZ{&Node::Position, &Node::SetPosition, &Vector3::z, kAdd};

void SetScale(const Ref<Node>& node, float uniform);
inline constexpr Coordinate2 ScaleX{&Node::Scale, &Node::SetScale, &Vector2::x},
    ScaleY{&Node::Scale, &Node::SetScale, &Vector2::y};

/// The turn in the world, whatever the parents' turns, in degrees.
void AngleZ(const Ref<Node>& node, float degrees);

/// These set the size delta.
inline constexpr Coordinate2 SetWidth{&Node::SizeDelta, &Node::SetSizeDelta, &Vector2::x},
    SetHeight{&Node::SizeDelta, &Node::SetSizeDelta, &Vector2::y};
inline constexpr Coordinate2 SetSizeX = SetWidth, SetSizeY = SetHeight;

inline constexpr Coordinate2 SetAnchorX{&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vector2::x},
    SetAnchorY{&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vector2::y};

/// Arranges the layout groups below the node at once.
void RefreshLayout(const Ref<Node>& node);

/// For an image, a text or a sprite in the world.
void SetAlpha(const Ref<Graphic>& graphic, float alpha);

}  // namespace ExtensionContainer
}  // namespace asteron
