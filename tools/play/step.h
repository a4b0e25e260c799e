#pragma once

#include <functional>
#include <string>

#include "tools/play/script.h"

namespace asteron::play {

class Player;

/// Adds a step to the script language. Each file of steps/ defines a group of them as constants:
///
///     const Step kWait("wait SECONDS", "lets the game run", [](Player& player, const Line& line) { ... });
///
/// The usage gives the step's name and how many arguments it takes; those in square brackets may be left out.
class Step {
public:
    using Body = std::function<void(Player&, const Line&)>;

    Step(std::string usage, std::string purpose, Body body);

    /// Throws a `Failure` for an unknown step or the wrong number of arguments.
    static void Run(Player& player, const Line& line);

    /// One line for each step.
    static std::string Help();

private:
    void CheckArgumentCount(const Line& line) const;

    std::string usage;
    std::string purpose;
    Body body;
};

}  // namespace asteron::play
