#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/geometry.h"
#include "base/random.h"
#include "base/subscription.h"
#include "tools/play/options.h"

namespace asteron::play {

class Backend;

/// Runs the game's frames on a virtual clock. While it lives, it owns the data folder, the clock and the random seed,
/// and the local server takes the place of the network.
class Player {
public:
    explicit Player(Options options);
    ~Player();

    const Options& GetOptions() const { return options; }

    Backend& GetBackend() { return *backend; }

    /// These throw a `Failure` once an exception has been logged.
    void RunFrame();
    void RunSeconds(float seconds);
    void CheckLog();

    /// Runs frames until `isDone`, which is asked first; false when the time ran out.
    bool RunUntil(const std::function<bool()>& isDone, float seconds);

    /// Presses at a point of the canvases, in world units, and lets go after at least one frame.
    void Tap(Vector2 point, float holdSeconds = 0);

    /// Ends the game as closing its window would.
    void Finish();

    /// Runs after each frame from now on, for a step whose effect lasts, such as holding fire; none ends it.
    void SetAfterEachFrame(std::function<void()> chore) { afterEachFrame = std::move(chore); }

    /// For the script's own choices, which must not disturb the game's random numbers.
    RandomSource dice;

private:
    int FramesIn(float seconds) const;

    Options options;
    bool ownsDataFolder;
    std::mutex logMutex;
    std::string loggedException;
    Subscription logWatch;
    std::unique_ptr<Backend> backend;
    std::function<void()> afterEachFrame;
};

}  // namespace asteron::play
