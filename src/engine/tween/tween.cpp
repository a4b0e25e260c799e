/*
 * Runs tweens, delayed actions and sequences from one list that `UpdateAll` steps once per call.
 * The list owns each `TweenState`, while a `Tween` is a weak handle whose setters do nothing once
 * the state is gone. `Seek` turns a time into a leg and a fraction, and `Show` eases that and
 * applies it. A sequence is a tween with steps: it owns them and seeks them itself, so they leave
 * the list.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/game_time.h"

namespace asteron {

struct TweenState {
    struct Step {
        double startTime;
        std::shared_ptr<TweenState> tween;
    };

    double TotalSeconds() const { return delay + duration * std::max(loops, 1); }
    // A tween whose target has been destroyed counts as killed, so its callbacks no longer run.
    bool IsAlive() const { return !isKilled && (!hasTarget || target); }

    /// Shows the tween as it is `time` seconds after it was made, and completes it when that is past its end.
    void Seek(double time) {
        if (isDone || !IsAlive() || time < delay) {
            return;
        }
        // With no duration the tween is at its end at once, which also keeps the division below
        // from dividing by zero.
        const bool isAtEnd = duration <= 0 || (loops != Tween::kForever && time >= TotalSeconds());
        const double legs = isAtEnd ? std::max(loops, 1) : (time - delay) / duration;
        // With a delay of 1, a duration of 2 and 3 loops, time 4 gives 1.5 legs: leg 1, fraction
        // 0.5. The end at time 7 gives 3 legs, taken as leg 2 at fraction 1 and not as the start
        // of a fourth.
        const auto leg = static_cast<int64_t>(legs) - (isAtEnd ? 1 : 0);
        if (std::exchange(currentLeg, leg) != leg) {
            RestartSteps();
        }
        const auto fraction = static_cast<float>(legs - static_cast<double>(leg));
        // Odd legs run backwards, so a Yoyo of two loops ends where it began.
        Show(loopType == LoopType::Yoyo && leg % 2 == 1 ? 1 - fraction : fraction);
        if (isAtEnd && IsAlive()) {
            // Set before the callback, so that completing the tween again from inside it does
            // nothing.
            isDone = true;
            if (onComplete) {
                onComplete();
            }
        }
    }

    void Show(float fraction) {
        if (begin) {
            // Runs once, at the first showing after the delay, so `begin` sees the state of that
            // moment and not of the tween's making.
            apply = std::exchange(begin, nullptr)();
        }
        const float progress = ApplyEase(ease, fraction);
        if (apply) {
            apply(progress);
        }
        SeekSteps(progress);
        if (onUpdate && IsAlive()) {
            onUpdate();
        }
    }

    void SeekSteps(float progress) {
        // A step's callback may kill the sequence or destroy its target, so this is asked before
        // each step.
        for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            TweenState& step = *steps[i].tween;
            // In a sequence of 3 seconds, progress 0.5 puts a step that starts at 2 at -0.5, where
            // `Seek` leaves it alone. At the end each step gets its own total, as the subtraction
            // could round to just short of it.
            step.Seek(progress >= 1 ? step.TotalSeconds() : progress * duration - steps[i].startTime);
        }
    }

    void RestartSteps() {
        // A long frame may jump past the end of a leg, so the steps are finished, callbacks
        // included, before they are made ready for the next one.
        SeekSteps(1);
        for (const Step& step : steps) {
            step.tween->isDone = false;
        }
    }

    void AddStep(double startTime, std::shared_ptr<TweenState> step) {
        step->isStep = true;
        // The step's length is read here, so its delay and loops must be set before it is added.
        duration = std::max(duration, startTime + step->TotalSeconds());
        steps.push_back({startTime, std::move(step)});
    }

    Ref<Object> target;
    bool hasTarget = false;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int64_t currentLeg = 0;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    Action onUpdate;
    Action onComplete;
    std::vector<Step> steps;
    bool isUnscaled = false;
    bool isStep = false;
    bool isDone = false;
    bool isKilled = false;
};

namespace {

// Never destroyed, so it can still be used while other statics are torn down at exit.
auto& tweens = *new std::vector<std::shared_ptr<TweenState>>;

bool RunsByItself(const TweenState& tween) {
    return tween.IsAlive() && !tween.isDone && !tween.isStep;
}

void SeekOrKill(TweenState& tween, double time) {
    // One failing tween must not stop the others in the frame. An error in a step comes up through
    // its sequence, which is killed as a whole.
    try {
        tween.Seek(time);
    } catch (const std::exception& error) {
        const Object* target = tween.target.Get();
        Log::Exception(error, target != nullptr ? "a tween of a " + TypeName(typeid(*target)) : "a delayed action");
        tween.isKilled = true;
    }
}

}  // namespace

Tween Tween::Custom(const Ref<Object>& target, float seconds, std::function<Apply()> begin) {
    const auto state = tweens.emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->hasTarget = true;
    state->duration = seconds;
    state->begin = std::move(begin);
    Tween tween;
    tween.state = state;
    return tween;
}

Tween Tween::After(const Ref<Object>& target, float seconds, Action action) {
    return Custom(target, seconds, nullptr).OnComplete(std::move(action));
}

void Delay::Action(float delay, asteron::Action action) {
    Tween::After(nullptr, delay, std::move(action));
    // A null target with `hasTarget` set would count as destroyed, so the flag is cleared on the
    // tween just added.
    tweens.back()->hasTarget = false;
}

Tween Tween::Sequence(const Ref<Object>& target) {
    // The default ease would bend the time that the steps are played by.
    return Custom(target, 0, nullptr).SetEase(Ease::Linear);
}

template <class Change>
Tween& Tween::Configure(Change change) {
    if (const auto live = state.lock()) {
        change(*live);
    }
    return *this;
}

Tween& Tween::Append(const Tween& step) {
    // Starts when all the steps so far are over: after steps of 2 and 3 seconds that began
    // together, at 3.
    return Configure([&](TweenState& sequence) { sequence.AddStep(sequence.duration, std::shared_ptr(step.state)); });
}

Tween& Tween::Join(const Tween& step) {
    return Configure([&](TweenState& sequence) {
        // Starts together with the step added last, not with the whole sequence.
        sequence.AddStep(sequence.steps.empty() ? 0 : sequence.steps.back().startTime, std::shared_ptr(step.state));
    });
}

Tween& Tween::AppendInterval(float seconds) {
    return Configure([&](TweenState& sequence) { Append(After(sequence.target, seconds, nullptr)); });
}

Tween& Tween::AppendCallback(Action action) {
    return Configure([&](TweenState& sequence) { Append(After(sequence.target, 0, std::move(action))); });
}

Tween& Tween::SetEase(Ease ease) {
    return Configure([&](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Configure([&](TweenState& tween) { tween.delay = seconds; });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Configure([&](TweenState& tween) {
        tween.loops = loops;
        tween.loopType = type;
    });
}

Tween& Tween::SetUnscaled() {
    return Configure([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween& Tween::OnUpdate(Action action) {
    return Configure([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween& Tween::OnComplete(Action action) {
    return Configure([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto live = state.lock();
    return live && live->IsAlive() && !live->isDone;
}

void Tween::Kill() const {
    if (const auto live = state.lock()) {
        // Only marks it, without calling `onComplete`; `UpdateAll` drops it later, so a callback
        // may kill its own tween.
        live->isKilled = true;
    }
}

void Tween::Complete() const {
    if (const auto live = state.lock()) {
        // Skips what is left of the delay too, and runs `onComplete` unless the tween is already
        // done or dead.
        SeekOrKill(*live, live->TotalSeconds());
    }
}

Wait Tween::operator co_await() const {
    // Ends on a kill or a lost target as well, not only on completion.
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::KillAll(const Ref<Object>& target) {
    for (const auto& tween : tweens) {
        // Untargeted tweens hold an empty target, which would otherwise match a null one.
        tween->isKilled |= tween->hasTarget && tween->target == target;
    }
}

bool Tween::IsTweening(const Ref<Object>& target) {
    return target && std::ranges::any_of(
                         tweens, [&](const auto& tween) { return tween->target == target && RunsByItself(*tween); });
}

void Tween::KillUntargeted() {
    for (const auto& tween : tweens) {
        tween->isKilled |= !tween->hasTarget;
    }
}

// Walks by index: a callback may add tweens, and those get their first update in the next frame.
void Tween::UpdateAll() {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        const float delta = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // While time stands still nothing is sought, not even a tween without a duration.
        if (RunsByItself(tween) && delta > 0) {
            tween.elapsed += delta;
            SeekOrKill(tween, tween.elapsed);
        }
    }
    // Left until after the walk so that the indices hold. A step goes from the list here but lives
    // on in its sequence.
    std::erase_if(tweens, [](const auto& tween) { return !RunsByItself(*tween); });
}

}  // namespace asteron
