/*
 * Runs coroutines across frames. `Start` puts a routine in a shared list and steps it to its first
 * wait; there `Wait::await_suspend` notes what it waits for and which nested coroutine to resume.
 * Three passes, after a fixed step, after the update and at the end of the frame, step those that
 * are due. Ended routines stay in the list, marked as over, until the end-of-frame pass removes
 * them.
 */
#include "engine/routine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/game_time.h"
#include "engine/routine_scheduler.h"

namespace asteron {
namespace {

/// Lets a wait of a whole number of steps end on time although the float sum of the steps falls just short.
constexpr float kFixedWaitSlack = 0.001f;

/// Counts the scheduler's passes, so that a wait never ends in the pass that began it.
int64_t currentPass = 0;

}  // namespace

struct RunningRoutine {
    RunningRoutine(const Component& host, std::string_view name, Routine routine, std::source_location place)
        : host(&host), name(name), root(std::move(routine)), innermost(root.frame), place(place) {
        // The promise keeps this address, so the object must stay where it was built; the list
        // holds it through a shared pointer.
        root.frame.promise().running = this;
    }

    void Step() {
        // While this is set, `Stop` must not destroy the frame, because its code is still on the
        // stack.
        isStepping = true;
        innermost.resume();
        isStepping = false;
        if (root.frame.done()) {
            isOver = true;
            // Rethrows, inside `Guarded`, an exception that left the coroutine. This must come
            // before `Stop`, which destroys the frame that holds the error.
            Guarded([&] { root.await_resume(); }, place);
        }
        if (isOver) {
            Stop();
        }
    }

    // May be called repeatedly. In the middle of a step it just sets the flag, and `Step` or
    // `IsConditionMet` calls it again afterwards. Discarding the root also destroys the nested
    // routines held in its frame.
    void Stop() {
        isOver = true;
        if (!isStepping) {
            root.Discard();
        }
    }

    bool IsConditionMet() {
        bool isMet = false;
        isStepping = true;  // the condition reads the routine's locals, and may stop it
        try {
            isMet = wait.isOver();
        } catch (const std::exception& error) {
            Log::Exception(error, place);
            // A condition that throws ends the routine; the exception is logged, not passed into
            // the coroutine.
            isOver = true;
        }
        isStepping = false;
        if (isOver) {
            Stop();
        }
        return isMet && !isOver;
    }

    bool IsDueAfterUpdate() {
        // A wait begun in frame 7 is not over before frame 8, even for zero seconds. Conditions
        // are exempt. Fixed-step and end-of-frame waits have their own passes and are never due
        // here.
        const bool isLaterFrame = waitFrame != Time::FrameCount();
        switch (wait.kind) {
            case Wait::Kind::Frame:
                return isLaterFrame;
            case Wait::Kind::ScaledTime:
                return isLaterFrame && Time::Now() >= wait.endTime;
            case Wait::Kind::RealTime:
                return isLaterFrame && Time::RealNow() >= wait.endTime;
            case Wait::Kind::Condition:
                return IsConditionMet();
            default:
                return false;
        }
    }

    const Component* host;  // only compared: a host stops its routines before it goes
    std::string name;
    // Must stay declared before `innermost`, which is initialised from its frame.
    Routine root;
    Routine::Frame innermost;
    std::source_location place;
    Wait wait;
    int64_t waitFrame = 0;
    int64_t waitPass = 0;
    bool isStepping = false;
    bool isOver = false;
};

namespace {

// Never destroyed: at exit the locals of a waiting routine would be torn down after the things they refer to.
auto& routines = *new std::vector<std::shared_ptr<RunningRoutine>>;

/// Walks by index, because `visit` may start routines.
template <class Visit>
void ForEachRoutine(Visit visit) {
    // The count is taken first, so routines started during the walk are not visited. Nothing may
    // erase from the list meanwhile.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (!routines[i]->isOver) {
            visit(*routines[i]);
        }
    }
}

template <class IsDue>
void ResumeWhere(IsDue isDue) {
    // Counted up before the walk: a wait begun since pass 5 carries 5 and may end in pass 6, while
    // one begun during pass 6 is passed over.
    ++currentPass;
    ForEachRoutine([&](RunningRoutine& routine) {
        if (routine.waitPass != currentPass && isDue(routine)) {
            routine.Step();
        }
    });
}

}  // namespace

// Runs when a coroutine finishes. Control goes back to the caller, unless the routine was stopped
// meanwhile; an error still goes on, so that it can travel up to the root. Otherwise the no-op
// handle returns to `Step`.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    const bool goesOn = promise.caller && (!promise.running->isOver || promise.error);
    return goesOn ? std::coroutine_handle<>(promise.caller) : std::noop_coroutine();
}

// Returning the frame starts the nested routine at once, without deepening the stack. It shares
// the caller's `RunningRoutine`, so stopping that ends both.
std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

void Routine::Discard() {
    // The handle is emptied before the frame is destroyed, so a second call or the destructor
    // finds nothing to do.
    if (const Frame discarded = std::exchange(frame, {})) {
        discarded.destroy();
    }
}

// Control then returns to `Step`. The wait is copied, and `innermost` makes the next step resume
// this coroutine rather than the root.
void Wait::await_suspend(Routine::Frame waiting) {
    RunningRoutine& running = *waiting.promise().running;
    running.innermost = waiting;
    running.wait = *this;
    running.waitFrame = Time::FrameCount();
    running.waitPass = currentPass;
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
    // The end time is fixed when the wait is made, not when it is awaited.
    return {Wait::Kind::ScaledTime, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Routine Fixed::WaitForSeconds(float delay) {
    // With steps of 0.02, a delay of 0.1 gives a target of 0.099: four steps reach 0.08, the fifth
    // ends the wait. A delay within the slack, zero or negative does not wait at all.
    const float target = delay - kFixedWaitSlack;
    for (float elapsed = 0; elapsed < target; elapsed += Time::kFixedDelta) {
        co_await NextFixedStep();
    }
}

bool RoutineHandle::IsRunning() const {
    // The lock fails once the list has dropped the routine, or for an empty handle; `isOver`
    // covers the time between ending and removal.
    const auto routine = running.lock();
    return routine && !routine->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) {
        routine->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    // The lambda holds its own copy of the handle, which is weak and so does not keep the routine
    // in memory.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace RoutineScheduler {

RoutineHandle Start(const Component& host, std::string_view name, Routine routine, std::source_location place) {
    const auto running = std::make_shared<RunningRoutine>(host, name, std::move(routine), place);
    // Listed before its first step, so that code in that step can already find and stop it by host
    // or name.
    routines.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void StopNamed(const Component& host, std::string_view name) {
    ForEachRoutine([&](RunningRoutine& routine) {
        if (routine.host == &host && routine.name == name) {
            routine.Stop();
        }
    });
}

void StopAll(const Component& host) {
    ForEachRoutine([&](RunningRoutine& routine) {
        if (routine.host == &host) {
            routine.Stop();
        }
    });
}

bool IsRunning(const Component& host, std::string_view name) {
    return std::ranges::any_of(routines, [&](const auto& routine) {
        return !routine->isOver && routine->host == &host && routine->name == name;
    });
}

void ResumeAfterFixedStep() {
    ResumeWhere([](RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::FixedStep; });
}

void ResumeAfterUpdate() {
    ResumeWhere([](RunningRoutine& routine) { return routine.IsDueAfterUpdate(); });
}

void ResumeAtEndOfFrame() {
    ResumeWhere([](RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
    // Done after the walk, since removal shifts the indices that `ForEachRoutine` counts on.
    std::erase_if(routines, [](const auto& routine) { return routine->isOver; });
}

}  // namespace RoutineScheduler
}  // namespace asteron
