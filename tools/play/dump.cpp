/*
 * Lists what a player can see and tap on the current screen as lines of text. Dump takes one
 * Sight, sorts its visible entries into listed and uncovered ones, and has Describe write a line
 * for each that is wanted. A line gives the kind, the middle and size in canvas units, the text
 * and a short path. Uncovered texts are also checked for flaws, against the other uncovered
 * entries only, so both lists must be complete before the first line is written.
 */
#include "tools/play/dump.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "base/strings.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/text.h"
#include "tools/play/sight.h"

namespace asteron::play {
namespace {

using Entry = Sight::Entry;

constexpr float kSmallestGoodShrink = 0.75f;

/// In canvas units; a line's box is a little larger than its letters.
constexpr float kTolerance = 6;
constexpr size_t kPathNames = 3;

bool Exceeds(const Rect& inner, const Rect& outer, Axis axis) {
    // Rects are in screen units, so the tolerance is scaled: with a canvas unit of 2, an edge may
    // stick out by 12.
    const float slack = kTolerance * CanvasUnit();
    return inner.min.*axis < outer.min.*axis - slack || inner.max.*axis > outer.max.*axis + slack;
}

bool Overlap(const Entry& a, const Entry& b) {
    const Vector2 shared = a.Shown().Intersection(b.Shown()).Size() / CanvasUnit();
    // Twice the tolerance applies to height, as the boxes of neighbouring lines often touch. A
    // shared area of 20 by 10 canvas units is no overlap, one of 20 by 13 is.
    return shared.x > kTolerance && shared.y > kTolerance * 2;
}

bool LooksLikeId(const std::string& text) {
    const auto isIdLetter = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    // "stage_name" counts as an id, while "stage_name 1" does not because of its space. A "{0" is
    // a placeholder that was not filled in.
    return text.starts_with('@') || Contains(text, "{0") ||
           (Contains(text, "_") && std::ranges::all_of(text, isIdLetter));
}

std::string FlawsOf(const Entry& entry, const std::vector<const Entry*>& others) {
    // Describe calls this only for entries with a reading, and the Text component is used below on
    // that ground.
    const Ref<Text> text = entry.node->GetComponent<Text>();
    const std::string reading = Sight::TextOf(*entry.node);
    const Rect box = entry.toScreen.Apply(entry.node->LocalRect());
    const Ref<ScrollView> scroll = entry.node->GetComponentInParent<ScrollView>();
    bool overflows = false;
    bool isCut = false;
    for (const Axis axis : {kHorizontal, kVertical}) {
        // A box without any size along an axis sets no limit there, so it is not judged.
        overflows |= box.Size().*axis > 0 && Exceeds(entry.rect, box, axis);
        // Along its own axis a scroll view can bring the rest into view, so a text that passes the
        // clip there is not cut off.
        isCut |= !(scroll && scroll->ScrollAxis() == axis) && Exceeds(entry.rect, entry.clip, axis);
    }
    std::string flaws = std::string(overflows ? "  !overflows" : "") + (isCut ? "  !cut off" : "");
    if (text->ShrinkFactor() < kSmallestGoodShrink) {
        flaws += fmt::format("  !shrunk to {:.0f}%", text->ShrinkFactor() * 100);
    }
    if (LooksLikeId(reading)) {
        flaws += "  !raw id";
    }
    for (const Entry* other : others) {
        // The same text twice is a shadow or a glow.
        const std::string otherReading = Sight::TextOf(*other->node);
        // `others` contains the entry itself too; comparing the readings also keeps it from being
        // reported against itself.
        if (!otherReading.empty() && otherReading != reading && Overlap(entry, *other)) {
            flaws += fmt::format("  !overlaps \"{}\"", otherReading);
        }
    }
    return flaws;
}

/// The node's name, with its number when siblings share it.
std::string NumberedName(const Node& node) {
    int count = 0;
    int ordinal = 0;
    for (const auto& sibling : (node.Parent() ? *node.Parent() : Node::Root()).ChildNodes()) {
        count += sibling->IsActiveSelf() && sibling->Name() == node.Name();
        // The count on reaching the node is its number, starting from 1: the second of three
        // active siblings called "Slot" becomes "Slot[2]". Inactive siblings are not counted.
        ordinal = sibling.get() == &node ? count : ordinal;
    }
    return count > 1 ? fmt::format("{}[{}]", node.Name(), ordinal) : node.Name();
}

/// The end of a node's path, as a target; nodes that are named after a plain tag tell nothing and are left out.
std::string ShortPath(const Node& node) {
    static constexpr std::string_view kPlainTags[] = {"Node", "Image", "Row", "Column", "Grid", "Content"};
    std::string path = NumberedName(node);
    size_t names = 1;
    // The node's own name is kept even if it is a plain tag, and it counts towards the three.
    // Shop/Row/Item/Buy becomes "Shop/Item/Buy".
    for (Ref<Node> above = node.Parent(); above && names < kPathNames; above = above->Parent()) {
        if (std::ranges::count(kPlainTags, above->Name()) == 0) {
            path = NumberedName(*above) + "/" + path;
            ++names;
        }
    }
    return path;
}

std::string KindOf(const Entry& entry) {
    const Ref<PointerHandler> handler = entry.takesTaps ? HandlerOf(entry.node) : nullptr;
    // A handler found on another node does not make this entry a control, so a button's label is
    // listed as text. An empty kind keeps the entry out of the dump.
    if (!handler || handler->node != entry.node) {
        return Sight::TextOf(*entry.node).empty() ? "" : "text";
    }
    return handler.As<ScrollView>() ? "scroll" : handler->IsInteractable() ? "tap" : "disabled";
}

std::string Describe(const Entry& entry, const std::vector<const Entry*>& uncovered) {
    const Vector2 middle = entry.rect.Center() / CanvasUnit();
    const Vector2 size = entry.rect.Size() / CanvasUnit();
    std::string line = fmt::format("  {:<8} {:>5},{:<5} {:>4.0f}x{:<4.0f} ", KindOf(entry), std::lround(middle.x),
                                   std::lround(middle.y), size.x, size.y);
    const std::string reading = Sight::TextOf(*entry.node);
    line += (reading.empty() ? "" : "\"" + reading + "\"  ") + ShortPath(*entry.node);
    // Entries are matched by address, so the argument has to be the Sight's own entry and not a
    // copy. Covered ones return here without a check for flaws.
    if (std::ranges::count(uncovered, &entry) == 0) {
        return line + "  (covered)\n";
    }
    return line + (reading.empty() ? "" : FlawsOf(entry, uncovered)) + "\n";
}

}  // namespace

std::string Dump(bool includesCovered) {
    // Both lists point into this Sight, so it has to live until the last line is written.
    const Sight sight;
    std::vector<const Entry*> listed;
    std::vector<const Entry*> uncovered;
    for (const Entry& entry : sight.Entries()) {
        if (Sight::IsVisible(entry) && !KindOf(entry).empty()) {
            listed.push_back(&entry);
            if (sight.IsUncovered(entry)) {
                uncovered.push_back(&entry);
            }
        }
    }
    std::string dump;
    for (const Entry* entry : includesCovered ? listed : uncovered) {
        dump += Describe(*entry, uncovered);
    }
    if (!includesCovered && listed.size() > uncovered.size()) {
        dump += fmt::format("  and {} covered (dump all)\n", listed.size() - uncovered.size());
    }
    // Tests `listed`, not `dump`: if everything is covered, the result is the line with the count.
    return listed.empty() ? "  no text and no control\n" : dump;
}

}  // namespace asteron::play
