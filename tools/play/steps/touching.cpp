/*
 * Turns script lines into pointer, text and key input, which is queued and then taken up in the
 * frames that follow. Steps that touch a target get their point from AwaitAim, which waits for the
 * target to hold still; `tap-at` goes straight to its point. `scroll-to` queues no input but moves
 * the scroll views and lists themselves.
 */
#include "tools/play/steps/touching.h"

#include <fmt/core.h>

#include "base/enum_names.h"
#include "engine/canvas/input.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/recycling_list.h"
#include "tools/play/player.h"
#include "tools/play/sight.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

/// Like a person, the player lets an opening popup settle before it taps.
constexpr float kPatienceSeconds = 2;
// How far the aim may move between two looks and still count as standing still.
constexpr float kSteadyCanvasUnits = 3;

constexpr int kDragMoves = 10;

/// A drag rests before it lets go, so that nothing glides on.
constexpr float kDragRestSeconds = 0.4f;

// Compares the aim of two successive looks, so even a target at rest needs two. One that is still
// moving when the patience runs out is aimed at where it was last seen; only a target without an
// aim at that moment fails.
Vector2 AwaitAim(Player& player, const Word& target) {
    std::optional<Vector2> aim;
    const auto isSteady = [&] {
        const std::optional<Vector2> before = std::exchange(aim, Sight().Aim(target));
        return aim && before && (*aim - *before).Length() < kSteadyCanvasUnits * CanvasUnit();
    };
    player.RunUntil(isSteady, kPatienceSeconds);
    if (!aim) {
        throw Failure(Sight().WhyNotTappable(target));
    }
    return *aim;
}

void Drag(Player& player, const Line& line) {
    const Vector2 way = Vector2{line.Number(1), line.Number(2)} * CanvasUnit();
    const Vector2 start = AwaitAim(player, line.At(0));
    Input::QueuePointerDown(Input::PointToPixel(start));
    // Each move waits for a frame, so the game sees the press before the first move and then a
    // path instead of a jump. A drag of 200 units advances 20 at a time, and the tenth move is at
    // the end.
    for (int move = 1; move <= kDragMoves; ++move) {
        player.RunFrame();
        Input::QueuePointerMove(Input::PointToPixel(start + way * static_cast<float>(move) / kDragMoves));
    }
    player.RunSeconds(kDragRestSeconds);
    Input::QueuePointerUp(Input::PointToPixel(start + way));
    player.RunFrame();
}

// True means that an active node matches, not that anything had to scroll.
bool ScrollToActive(const Word& target) {
    const Sight sight;
    const std::vector<const Sight::Entry*> found = sight.FindActive(target);
    if (found.empty()) {
        return false;
    }
    const Ref<Node> node = found.front()->node;
    // Walks all the way up, since a scroll view may lie inside another and each has to bring the
    // node into view.
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        if (const Ref<ScrollView> scroll = above->GetComponent<ScrollView>()) {
            scroll->ScrollTo(node);
        }
    }
    return true;
}

/// A recycling list has no cell for the target until it comes into view.
bool LeafThrough(Player& player, const Ref<RecyclingList>& list, const Word& target) {
    const float offsetBefore = list->Offset();
    // Goes on by the list's own length along its scroll axis: a list 600 units long moves 600
    // after each look, so no stretch is passed over.
    for (list->ScrollToStart();; list->SetOffset(list->Offset() + list->node->Size().*list->ScrollAxis())) {
        // The list needs a frame at the new offset before its cells can be searched.
        player.RunFrame();
        if (ScrollToActive(target)) {
            return true;
        }
        // Asked after the search, so the last stretch is looked at too. A list without the target
        // goes back to where it was.
        if (list->IsAtEnd()) {
            list->SetOffset(offsetBefore);
            return false;
        }
    }
}

void ScrollTo(Player& player, const Line& line) {
    const Word& target = line.At(0);
    bool isFound = ScrollToActive(target);
    const Sight sight;
    for (const Sight::Entry& entry : sight.Entries()) {
        const Ref<RecyclingList> list = entry.node ? entry.node->GetComponent<RecyclingList>() : nullptr;
        // Once the target is found, the lists that remain are not touched. Covered lists are
        // passed over, as the player could not scroll them.
        isFound = isFound || (list && !sight.CoverOf(entry) && LeafThrough(player, list, target));
    }
    if (!isFound) {
        // Needs a new Sight, because leafing has run frames since the one above.
        throw Failure(Sight().WhyNotVisible(target));
    }
    player.RunFrame();
}

void Type(Player& player, const Line& line) {
    if (!InputField::Focused()) {
        throw Failure("no input field has the keyboard; tap one first");
    }
    Input::QueueText(line.At(0).text);
    player.RunFrame();
}

void PressKey(Player& player, const Line& line) {
    const std::optional<Key> key = TryParseEnum<Key>(line.At(0).text, true);
    if (!key) {
        throw Failure(fmt::format("there is no key {}", line.At(0).text));
    }
    Input::QueueKey(*key);
    player.RunFrame();
}

const Step kTap("tap TARGET", "presses and lets go", [](Player& player, const Line& line) { Tap(player, line.At(0)); });

const Step kTapAt("tap-at X Y", "the same at a point, in canvas units from the middle, y up",
                  [](Player& player, const Line& line) {
                      player.Tap(Vector2{line.Number(0), line.Number(1)} * CanvasUnit());
                  });

const Step kHold("hold TARGET SECONDS", "presses, waits and lets go",
                 [](Player& player, const Line& line) { player.Tap(AwaitAim(player, line.At(0)), line.Number(1)); });

const Step kDrag("drag TARGET DX DY", "drags by canvas units, y up", Drag);
const Step kScrollTo("scroll-to TARGET", "scrolls until the target is in view", ScrollTo);
const Step kType("type TEXT", "types into the input field that was tapped", Type);
const Step kKey("key NAME", "escape, enter, backspace, delete, left, right, home or end", PressKey);

}  // namespace

// Fails if the target offers no point to tap within the patience of AwaitAim.
void Tap(Player& player, const Word& target) {
    player.Tap(AwaitAim(player, target));
}

}  // namespace asteron::play
