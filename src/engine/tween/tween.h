#pragma once

#include <functional>
#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

#include "base/color.h"
#include "base/event.h"
#include "base/geometry.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace asteron {

class CanvasGroup;
class Graphic;
class Node;
struct TweenState;

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, OutQuint, OutCirc, InBack, OutBack, InOutBack,
                        OutBounce)

/// The eased progress for a `fraction` of the time, from 0 to 1.
float ApplyEase(Ease ease, float fraction);

enum class LoopType { Restart, Yoyo };

/// A change over time, running from the moment it is made: out-quad and on scaled time unless told otherwise. It reads
/// its starting value at its first update after any delay, goes on while its target is inactive, and ends with it.
/// This is only a handle: dropping it leaves the tween running, and `co_await` waits for its end.
///
///     Tween::AnchoredX(panel, 0, 0.35f).SetEase(Ease::InOutBack).OnComplete([this] { ShowRows(); });
///
/// A callback may capture the component that the target belongs to; for any other target use `WhileAlive`.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(const Ref<Node>& node, Vector3 to, float seconds);
    static Tween MoveX(const Ref<Node>& node, float to, float seconds);
    static Tween MoveY(const Ref<Node>& node, float to, float seconds);
    static Tween LocalMove(const Ref<Node>& node, Vector3 to, float seconds);
    static Tween LocalMoveX(const Ref<Node>& node, float to, float seconds);
    static Tween LocalMoveY(const Ref<Node>& node, float to, float seconds);
    static Tween AnchoredMove(const Ref<Node>& node, Vector2 to, float seconds);
    static Tween AnchoredX(const Ref<Node>& node, float to, float seconds);
    static Tween AnchoredY(const Ref<Node>& node, float to, float seconds);

    /// `jumps` arcs, each `power` high, at an even pace unless eased.
    static Tween Jump(const Ref<Node>& node, Vector3 to, float power, int jumps, float seconds);
    static Tween LocalJump(const Ref<Node>& node, Vector3 to, float power, int jumps, float seconds);

    static Tween Scale(const Ref<Node>& node, float to, float seconds);
    static Tween Scale(const Ref<Node>& node, Vector2 to, float seconds);
    static Tween ScaleX(const Ref<Node>& node, float to, float seconds);
    static Tween ScaleY(const Ref<Node>& node, float to, float seconds);
    static Tween SizeDelta(const Ref<Node>& node, Vector2 to, float seconds);

    /// To that many degrees, through every angle between: 720 is two turns.
    static Tween Rotate(const Ref<Node>& node, float to, float seconds);

    /// Dying jolts of up to `strength` local units, `vibrato` a second, each within `randomness` degrees of straight
    /// back. It ends where it began.
    static Tween Shake(const Ref<Node>& node, float seconds, float strength, int vibrato = 10, float randomness = 90);

    static Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
    static Tween Fade(const Ref<Graphic>& graphic, float to, float seconds);
    static Tween Fade(const Ref<CanvasGroup>& group, float to, float seconds);

    /// Any number or colour, handed to `set` at each update for as long as `target` lives.
    static Tween Value(const Ref<Object>& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(const Ref<Object>& target, Color from, Color to, float seconds, std::function<void(Color)> set);

    /// Hands `set` ever more of a rich text, at an even pace and with its tags kept whole.
    static Tween TypeText(const Ref<Object>& target, std::string text, float seconds,
                          std::function<void(const std::string&)> set);

    /// Changes nothing, and calls `action` after `seconds` unless `target` is gone or killed by then.
    static Tween After(const Ref<Object>& target, float seconds, Action action);

    /// An empty timeline, to be filled in the same frame with the four calls below.
    static Tween Sequence(const Ref<Object>& target);
    Tween& Append(const Tween& step);
    /// Starts together with the step appended last.
    Tween& Join(const Tween& step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action action);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// A yoyo counts legs: two loops go there and back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled();
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    bool IsActive() const;

    /// Stops where it is, without its completion callback.
    void Kill() const;

    /// Jumps to its end, with its completion callback.
    void Complete() const;

    Wait operator co_await() const;

    /// Kills the tweens of exactly this node or component.
    static void KillAll(const Ref<Object>& target);
    static bool IsTweening(const Ref<Object>& target);

    /// For the frame loop and the scene change.
    static void UpdateAll();
    static void KillUntargeted();

    /// Sets the value for an eased progress.
    using Apply = std::function<void(float progress)>;

    /// The general form: `begin` runs at the first update, reads the starting value and answers how to apply it.
    static Tween Custom(const Ref<Object>& target, float seconds, std::function<Apply()> begin);

private:
    template <class Change>
    Tween& Configure(Change change);

    std::weak_ptr<TweenState> state;
};

namespace Delay {

/// Calls `action` after `delay` scaled seconds, never at once. A scene change drops it.
void Action(float delay, asteron::Action action);

}  // namespace Delay
}  // namespace asteron
