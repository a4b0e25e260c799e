#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/screen_map.h"
#include "tools/play/script.h"

namespace asteron::play {

/// The screen at one moment as a script sees it. docs/plays.md tells how targets are written.
class Sight {
public:
    using Entry = ScreenMap::Entry;

    Sight();

    /// From the bottom to the top. The rectangle of a text that is no control is the box around its letters.
    const std::vector<Entry>& Entries() const { return entries; }

    /// The active nodes that a target names, topmost first: all of them, or those that can be seen.
    std::vector<const Entry*> FindActive(const Word& target) const { return Find(target, false); }
    std::vector<const Entry*> FindVisible(const Word& target) const { return Find(target, true); }

    /// Where a tap reaches the target or the control that it belongs to.
    std::optional<Vector2> Aim(const Word& target) const;
    std::optional<Vector2> Aim(const Entry& entry) const;

    /// The node that lies over an entry's middle and takes its taps, or none.
    Ref<Node> CoverOf(const Entry& entry) const { return CoverAt(entry, entry.Shown().Center()); }
    /// Whether the player sees the entry: nothing lies over its middle, or a tap still reaches it.
    bool IsUncovered(const Entry& entry) const { return !CoverOf(entry) || (entry.takesTaps && Aim(entry)); }

    std::string WhyNotVisible(const Word& target) const;
    std::string WhyNotTappable(const Word& target) const;

    static bool IsVisible(const Entry& entry);

    /// What a node's text reads, on one line; empty when it shows none.
    static std::string TextOf(const Node& node);

private:
    std::vector<const Entry*> Find(const Word& target, bool mustBeVisible) const;
    std::vector<const Entry*> FindPath(std::string_view path) const;
    Ref<Node> CoverAt(const Entry& entry, Vector2 point) const;

    ScreenMap map;
    std::vector<Entry> entries;
};

/// World units to one unit of a canvas at the reference height.
float CanvasUnit();

}  // namespace asteron::play
