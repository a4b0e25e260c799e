/*
 * Turns the placement attributes of a layout element into a `Placement` and puts that onto a node.
 * `Of` reads the anchor first and the other attributes in their given order, with the margins kept
 * aside. Once the anchors and the pivot are final, `ApplyMargin` folds the margins into size and
 * position, one axis at a time. A value that cannot be read ends in a `LayoutError` with the place
 * of its attribute.
 */
#include <algorithm>
#include <array>

#include "engine/layout/blueprint.h"

namespace asteron {
namespace {

// `Read` branches on the same names and silently passes over others, so a new attribute needs an
// entry here and a branch there.
constexpr std::array<std::string_view, 9> kAttributes{"anchor", "pivot",  "pos",   "size",    "width",
                                                      "height", "margin", "scale", "rotation"};

struct NamedAnchor {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// An axis whose min and max differ is stretched; y grows upwards, so the top is 1.
constexpr NamedAnchor kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

void ReadAnchor(std::string_view text, Placement& placement) {
    if (const auto* named = std::ranges::find(kNamedAnchors, text, &NamedAnchor::name);
        named != std::end(kNamedAnchors)) {
        placement.anchorMin = named->min;
        placement.anchorMax = named->max;
        // The pivot lands in the middle of the anchors: (0, 1) for "top-left", (0.5, 1) for
        // "fill-top". Anchors given as numbers leave the pivot alone.
        placement.pivot = (named->min + named->max) * 0.5f;
        return;
    }
    const auto numbers = LayoutValue<std::vector<float>>(text);
    if (numbers.size() != 2 && numbers.size() != 4) {
        throw std::invalid_argument("an anchor is a name, or two or four numbers");
    }
    placement.anchorMin = {numbers[0], numbers[1]};
    // Two numbers make a point: 2 % 2 is 0 and the last is `numbers[1]`, so max equals min. With
    // four, 2 % 4 is 2 and the last is `numbers[3]`.
    placement.anchorMax = {numbers[2 % numbers.size()], numbers.back()};
}

void Read(const LayoutAttribute& attribute, Placement& placement, Insets& margin) {
    const auto& [name, text, place] = attribute;
    if (name == "anchor") {
        ReadAnchor(text, placement);
    } else if (name == "pos") {
        ParseLayoutValue(text, placement.position);
    } else if (name == "size") {
        ParseLayoutValue(text, placement.sizeDelta);
    } else if (name == "width") {
        ParseLayoutValue(text, placement.sizeDelta.x);
    } else if (name == "height") {
        ParseLayoutValue(text, placement.sizeDelta.y);
    } else if (name == "margin") {
        ParseLayoutValue(text, margin);
    } else if (name == "scale") {
        ParseLayoutValue(text, placement.scale);
    } else if (name == "rotation") {
        ParseLayoutValue(text, placement.rotation);
    } else if (name == "pivot") {
        ParseLayoutValue(text, placement.pivot);
    }
}

/// Along a stretched axis the margins alone give the size; along any other they push the node off its anchored edge.
void ApplyMargin(Placement& placement, float Vector2::* axis, float& position, float low, float high) {
    const float anchor = placement.anchorMin.*axis;
    const bool isStretched = anchor != placement.anchorMax.*axis;
    if (isStretched) {
        // Replaces a written width or height. Margins of 10 and 30 give -40, and with the pivot at
        // 0.5 the position moves by 10 * 0.5 - 30 * 0.5 = -10.
        placement.sizeDelta.*axis = -(low + high);
    }
    // Off a stretched axis, an anchor at 0 takes only the low margin, one at 1 only the high one,
    // and one at 0.5 half their difference.
    const float towardsHigh = isStretched ? placement.pivot.*axis : anchor;
    position += low * (1 - towardsHigh) - high * towardsHigh;
}

}  // namespace

Placement Placement::Of(const LayoutElement& element) {
    Placement placement;
    Insets margin;
    // A copy, since the element is const and the anchor has to move to the front.
    std::vector<LayoutAttribute> attributes = element.attributes;
    // A named anchor sets the pivot too, and a written pivot must win over it.
    std::ranges::stable_partition(attributes, [](const LayoutAttribute& entry) { return entry.name == "anchor"; });
    for (const LayoutAttribute& attribute : attributes) {
        try {
            Read(attribute, placement, margin);
        } catch (const std::exception& error) {
            attribute.place.Fail(attribute.name + ": " + error.what());
        }
    }
    ApplyMargin(placement, &Vector2::x, placement.position.x, margin.left, margin.right);
    ApplyMargin(placement, &Vector2::y, placement.position.y, margin.bottom, margin.top);
    return placement;
}

bool Placement::IsAttribute(std::string_view name) {
    return std::ranges::find(kAttributes, name) != kAttributes.end();
}

void Placement::ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetSizeDelta(sizeDelta);
    // The order matters: the first call takes the whole vector with its z, counted from the
    // parent's pivot; the second then sets x and y as the layout means them, from the anchors.
    node.SetLocalPosition(position);
    node.SetAnchoredPosition(position.Flat());
    node.SetScale(scale);
    node.SetRotation(rotation);
}

}  // namespace asteron
