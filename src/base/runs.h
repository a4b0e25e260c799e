#pragma once

#include <functional>

/// One play of the game, from its start to `Engine::Shutdown`. The game plays one in its whole process; tests and
/// benchmarks play many, one after another, and each must find the process as a new one would.
namespace asteron::Runs {

/// How many runs have ended.
int Count();

/// Adds what state that lives for a run must do when it ends, so that the next run starts without it: drop a manager,
/// empty a list, forget a flag. Add it once, where the state is defined or at its first use; any thread may.
void AtEnd(std::function<void()> forget);

/// Gives each of `variables` back, whenever a run ends, the value that it holds now. Call it where they are defined,
/// after them, for state that lives for the run.
template <class... T>
bool Restores(T&... variables) {
    (AtEnd([&variables, first = variables] { variables = first; }), ...);
    return true;
}

/// For the engine's shutdown, once every node is gone: does all of the above, in the order they were added, then
/// counts the run.
void End();

}  // namespace asteron::Runs
