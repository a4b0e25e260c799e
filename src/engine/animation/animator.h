#pragma once

#include <string_view>

#include "engine/component.h"

namespace asteron {

struct AnimationClip;
struct AnimatorController;

/// Plays a controller's clips, one at a time, and calls the `HANDLERS` that their events name on its own node; an event
/// that nobody there handles is dropped. It only keeps time: a `Figure` on this node or below it shows the pose.
/// Disabled, it stands still; when its node is deactivated, it falls back to the default state.
class Animator : public Component {
    COMPONENT(Animator, Component);

public:
    /// For the frame loop.
    static void UpdateAll();

    const AnimatorController* Controller() const { return controller; }

    /// Starts over in the default state of the new controller, which may be null.
    void SetController(const AnimatorController* newController);

    /// Plays a state from its start; the events left in the running clip are dropped. An unknown state is logged and
    /// changes nothing.
    void Play(std::string_view state);

    bool HasClip(std::string_view name) const;

    /// The running clip, null without a controller, and the seconds into it.
    const AnimationClip* Clip() const { return clip; }
    float ClipTime() const { return time; }

    /// The running clip's name.
    std::string_view State() const;

    float speed = 1;

    /// Goes on while the game is slowed or stopped, as figures on screens should.
    bool usesRealTime = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Enter(const AnimationClip* newClip);
    void EnterDefaultState();
    void Advance(float seconds);
    bool RaiseDueEvents();

    const AnimatorController* controller = nullptr;
    const AnimationClip* clip = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    /// Tells whether an event's handler started a clip, even the same one.
    unsigned startCount = 0;
    bool isListed = false;
};

}  // namespace asteron
