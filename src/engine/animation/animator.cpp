/*
 * Moves the clocks of all listed animators forward, raises the events they pass and changes clips
 * when one ends. An animator joins the list when it is first enabled and leaves it once its
 * reference is empty. Every change of clip goes through Enter, which resets the clock and the
 * event position and counts the start, so that Advance notices when an event handler has switched
 * clips in the middle of a step.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

/// Every living animator that was ever enabled.
std::vector<Ref<Animator>> animators;

}  // namespace

DESCRIBE(Animator) {
    PROPERTIES(speed, usesRealTime);
    type.AddProperty("controller", &Animator::SetController);
}

void Animator::UpdateAll() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // Handlers may add animators; those begin in the next frame.
    for (size_t i = 0, count = animators.size(); i < count; ++i) {
        // Fetched by index each time, because a handler that enables a new animator can make the
        // list reallocate.
        Animator* animator = animators[i].Get();
        if (animator != nullptr && animator->IsActiveAndEnabled() && animator->clip != nullptr) {
            animator->Advance(animator->speed * (animator->usesRealTime ? Time::UnscaledDelta() : Time::Delta()));
        }
    }
}

void Animator::SetController(const AnimatorController* newController) {
    controller = newController;
    EnterDefaultState();
}

void Animator::Play(std::string_view state) {
    if (const AnimationClip* found = controller != nullptr ? controller->FindClip(state) : nullptr) {
        Enter(found);
    } else {
        Log::Warning("The animator of {} has no state \"{}\"", node->Path(), state);
    }
}

bool Animator::HasClip(std::string_view name) const {
    return controller != nullptr && controller->HasClip(name);
}

std::string_view Animator::State() const {
    return clip != nullptr ? clip->name : std::string_view();
}

void Animator::OnEnable() {
    // The flag is never cleared, so an animator that is enabled again is not listed, and advanced,
    // twice.
    if (!std::exchange(isListed, true)) {
        animators.emplace_back(this);
    }
}

void Animator::OnDisable() {
    if (!node->IsActive()) {
        EnterDefaultState();
    }
}

void Animator::Enter(const AnimationClip* newClip) {
    clip = newClip;
    time = 0;
    nextEvent = 0;
    ++startCount;
}

void Animator::EnterDefaultState() {
    Enter(controller != nullptr ? &controller->clips.front() : nullptr);
}

void Animator::Advance(float seconds) {
    time += seconds;
    // Events come before the end test, so one at the very end of a clip is still raised. A long
    // step can finish several rounds: 2.5 seconds into a loop of 1 second, it starts over twice
    // and stands at 0.5.
    while (RaiseDueEvents() && time >= clip->length) {
        if (clip->next.empty()) {
            time = clip->length;
            return;
        }
        // Enter sets the time to zero, so the surplus is saved first and carried into the next
        // clip.
        const float timeLeft = time - clip->length;
        Enter(controller->FindClip(clip->next));
        time = timeLeft;
    }
}

/// False when a handler started another clip or stopped this animator.
bool Animator::RaiseDueEvents() {
    const unsigned start = startCount;
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time) {
        // The index moves on before the call. If it did so afterwards, a handler that calls Play
        // would make the new clip lose its first event.
        node->Send(clip->events[nextEvent++].name);
        if (startCount != start || !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

}  // namespace asteron
