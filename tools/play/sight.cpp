/*
 * Takes a snapshot of the nodes on the screen and tells where a target is, where a tap reaches it,
 * or why it cannot be seen or tapped. Find resolves a word to entries, by path or by the text that
 * nodes show, and Aim tries points on them against the hit test of the same map. The two Why
 * methods repeat these lookups to word a failure. Results point into the entries of this object,
 * so they must not outlive it, and the order of the entries decides which node lies over another.
 */
#include "tools/play/sight.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/text.h"
#include "engine/screen.h"

namespace asteron::play {
namespace {

constexpr float kFaintestAlpha = 0.01f;

/// Where a tap is tried, as fractions of the target: the middle may lie under a badge or an inner button.
constexpr Vector2 kAimPoints[] = {{0.5f, 0.5f}, {0.2f, 0.5f},   {0.8f, 0.5f},  {0.5f, 0.2f},
                                  {0.5f, 0.8f}, {0.03f, 0.03f}, {0.97f, 0.97f}};

/// One name of a path: "Row", or "Row[2]" for the second.
struct Segment {
    // Without a bracket find returns npos, the name is the whole text and the ordinal stays empty,
    // which later means every node of that name.
    explicit Segment(const std::string& written) : name(written.substr(0, written.find('['))) {
        if (name != written) {
            // "Row[2]" gives the name Row and the ordinal 2. Without the closing bracket the
            // ordinal is 0, and text that is no number leaves it empty; both are refused below.
            ordinal = written.ends_with(']') ? TryParseInt(Replace(written.substr(name.size() + 1), "]", "")) : 0;
            if (ordinal.value_or(0) < 1) {
                throw Failure(fmt::format("{}: the number in brackets counts from 1", written));
            }
        }
    }

    std::string name;
    std::optional<int> ordinal;
};

bool IsWithinAny(const Node& node, const std::vector<const Sight::Entry*>& scopes) {
    return std::ranges::any_of(scopes, [&](const Sight::Entry* scope) { return node.IsWithin(*scope->node); });
}

// A scroll view does not count as a control, so plain text in a list is not taken for the label of
// a button.
bool BelongsToControl(const Sight::Entry* entry) {
    const Ref<PointerHandler> handler = HandlerOf(entry->node);
    return handler && !handler.As<ScrollView>();
}

/// A node that the target would name if it were switched on.
Ref<Node> FindInactive(const Node& parent, const Word& target) {
    for (const auto& child : parent.ChildNodes()) {
        // A bare target is compared by the end of its path: "/Shop/Row" ends with "/Row", but not
        // with "/ow", so half a name does not match.
        const bool isNamed = target.isQuoted ? Contains(Sight::TextOf(*child), target.text)
                                             : ("/" + target.text).ends_with("/" + child->Name());
        if (const Ref<Node> found = isNamed && !child->IsActive() ? child.get() : FindInactive(*child, target)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Sight::Sight() : entries(map.Entries()) {
    for (Entry& entry : entries) {
        const Ref<Text> text = entry.node->GetComponent<Text>();
        // The node of a label can be much larger than its letters, so the letters' box is used to
        // judge and aim. A node that takes taps keeps its own rectangle.
        if (text && !entry.takesTaps && !text->GetText().empty()) {
            entry.rect = entry.toScreen.Apply(text->Bounds());
            entry.alpha *= text->Alpha();
        }
    }
}

bool Sight::IsVisible(const Entry& entry) {
    const bool isCollapsed = entry.toScreen.xAxis.Length() == 0 || entry.toScreen.yAxis.Length() == 0;
    // An empty rectangle has no area to show, so its centre decides whether it is in view.
    const bool isInView = entry.rect.IsEmpty() ? entry.clip.Contains(entry.rect.Center()) : !entry.Shown().IsEmpty();
    return entry.alpha > kFaintestAlpha && !isCollapsed && isInView;
}

std::string Sight::TextOf(const Node& node) {
    static const std::string literalLessThan = FromCodePoints({&kLiteralLessThan, 1});
    const Ref<Text> text = node.GetComponent<Text>();
    return text && text->IsEnabled() ? Trim(Replace(Replace(text->VisibleText(), literalLessThan, "<"), "\n", " "))
                                     : "";
}

std::vector<const Sight::Entry*> Sight::Find(const Word& target, bool mustBeVisible) const {
    // For a bare word this is the result; for a quoted one it is the part of the screen in which
    // the text is searched.
    std::vector<const Entry*> found = FindPath(target.isQuoted ? target.prefix : target.text);
    if (target.isQuoted) {
        const std::vector<const Entry*> scopes = std::exchange(found, {});
        const std::string wanted = Trim(Replace(target.text, "\n", " "));
        std::vector<const Entry*> partial;
        for (const Entry& entry : entries) {
            const std::string text = TextOf(*entry.node);
            if (!text.empty() && Contains(text, wanted) && (!mustBeVisible || IsVisible(entry)) &&
                (target.prefix.empty() || IsWithinAny(*entry.node, scopes))) {
                (text == wanted ? found : partial).push_back(&entry);
            }
        }
        found = found.empty() ? partial : found;
    }
    std::erase_if(found, [&](const Entry* entry) { return mustBeVisible && !IsVisible(*entry); });
    // Entries run from bottom to top, and callers take the front as the topmost.
    std::ranges::reverse(found);
    return found;
}

std::vector<const Sight::Entry*> Sight::FindPath(std::string_view path) const {
    // No value means that no name has been read yet and the whole screen is searched. An empty
    // list means that the last name matched nothing, so the names after it cannot match either.
    std::optional<std::vector<const Entry*>> scopes;
    for (const std::string& written : Split(path, '/', SplitOptions::RemoveEmpty)) {
        const Segment segment(written);
        std::vector<const Entry*> named;
        int count = 0;
        for (const Entry& entry : entries) {
            const Node& node = *entry.node;
            // Any depth below a scope will do. The parent is tested, not the node, so that in
            // Row/Row one node cannot serve for both names.
            if (node.Name() == segment.name && (!scopes || (node.Parent() && IsWithinAny(*node.Parent(), *scopes)))) {
                ++count;
                // Without an ordinal the count is compared with itself and each match is kept. The
                // count runs across all scopes and includes nodes that cannot be seen, so Row[2]
                // is the second in the list, not the second under each parent.
                if (segment.ordinal.value_or(count) == count) {
                    named.push_back(&entry);
                }
            }
        }
        scopes = std::move(named);
    }
    return scopes.value_or(std::vector<const Entry*>());
}

std::optional<Vector2> Sight::Aim(const Word& target) const {
    std::vector<const Entry*> candidates = FindVisible(target);
    // A heading often repeats the label of the button that is meant.
    std::ranges::stable_partition(candidates, BelongsToControl);
    // Both groups keep the topmost first, and the first candidate with a reachable point wins.
    for (const Entry* candidate : candidates) {
        if (const std::optional<Vector2> point = Aim(*candidate)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vector2> Sight::Aim(const Entry& entry) const {
    const Rect shown = entry.Shown();
    const Ref<PointerHandler> own = HandlerOf(entry.node);
    // A list is dragged by any of its cells, but a button is not tapped through another inside it.
    const bool isButton = own && own->node == entry.node && !own.As<ScrollView>();
    for (const Vector2 fraction : kAimPoints) {
        // The fractions apply to the part that is shown: from x 100 to 200 the first tries are at
        // 150, 120 and 180.
        const Vector2 point = shown.min + shown.Size() * fraction;
        const Ref<PointerHandler> reached = map.HandlerAt(point);
        // A button must get the tap itself. For anything else it is enough that some handler takes
        // the tap and nothing covers the entry there.
        if (reached && (isButton ? reached == own : !CoverAt(entry, point))) {
            return point;
        }
    }
    return std::nullopt;
}

Ref<Node> Sight::CoverAt(const Entry& entry, Vector2 point) const {
    const Ref<Node> hit = map.TapTargetAt(point);
    // A hit inside the entry, or on a part of the same control, does the entry's work and is no
    // cover.
    if (!hit || hit->IsWithin(*entry.node) || (BelongsToControl(&entry) && HandlerOf(hit) == HandlerOf(entry.node))) {
        return nullptr;
    }
    // A bare button laid over a cell is how that cell is tapped.
    const bool isOverlay = !hit->GetComponent<Graphic>() && hit->ChildCount() == 0 && HandlerOf(hit) && hit->Parent() &&
                           !hit->Parent()->GetComponent<Canvas>() && entry.node->IsWithin(*hit->Parent()) &&
                           !BelongsToControl(&entry);
    // A higher address in the vector means a later entry, which lies higher on the screen. This
    // holds only if the entry passed in is an element of the vector and not a copy.
    const bool isAbove = &*std::ranges::find(entries, hit, &Entry::node) > &entry;
    return isAbove && !isOverlay ? hit : nullptr;
}

std::string Sight::WhyNotVisible(const Word& target) const {
    if (const std::vector<const Entry*> active = FindActive(target); !active.empty()) {
        const Entry& entry = *active.front();
        const char* reason = entry.alpha <= kFaintestAlpha ? "is transparent"
                             : entry.node->GetComponentInParent<ScrollView>()
                                 ? "is scrolled out of view (scroll-to brings it in)"
                                 : "is off the screen, masked or scaled to nothing";
        return fmt::format("{} {}: {}", target.ToString(), reason, entry.node->Path());
    }
    if (Ref<Node> hidden = FindInactive(Node::Root(), target)) {
        const std::string path = hidden->Path();
        // A node can be on by itself and still inactive through a parent. The climb ends at the
        // nearest one that is switched off, which is the one to name; the path was taken before
        // it.
        while (hidden->IsActiveSelf() && hidden->Parent()) {
            hidden = hidden->Parent();
        }
        return fmt::format("{} is not on screen; there is {}, but {} is switched off", target.ToString(), path,
                           hidden->Name());
    }
    return fmt::format("no {} matches {}", target.isQuoted ? "text" : "node", target.ToString());
}

std::string Sight::WhyNotTappable(const Word& target) const {
    const std::vector<const Entry*> visible = FindVisible(target);
    if (visible.empty()) {
        return WhyNotVisible(target);
    }
    // Something is visible, so the tap itself is the trouble; the topmost match is explained.
    const Entry& entry = *visible.front();
    if (const Ref<Node> cover = CoverOf(entry)) {
        return fmt::format("{} ({}) is covered by {}", target.ToString(), entry.node->Path(), cover->Path());
    }
    return fmt::format("no control takes a tap on {} ({})", target.ToString(), entry.node->Path());
}

float CanvasUnit() {
    // With a world 10 units high and a reference height of 1000, one canvas unit is 0.01 world
    // units.
    return Screen::WorldRect().Size().y / Canvas::kReferenceSize.y;
}

}  // namespace asteron::play
