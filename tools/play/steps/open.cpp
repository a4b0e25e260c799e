/*
 * Keeps a map from names to functions, which Opener constants fill as they are constructed and
 * from which the `open` step calls one. An unknown name fails with a list of the known ones.
 */
#include "tools/play/steps/open.h"

#include <map>

#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

// Built on first use, so openers in other source files can register in whatever order static
// initialisation runs.
std::map<std::string, std::function<void()>>& Openers() {
    static std::map<std::string, std::function<void()>> openers;
    return openers;
}

void Open(Player& player, const Line& line) {
    const auto found = Openers().find(line.At(0).text);
    if (found == Openers().end()) {
        std::string names;
        for (const auto& [name, open] : Openers()) {
            names += " " + name;
        }
        throw Failure("there is no such screen; there are:" + names);
    }
    found->second();
    player.RunFrame();  // a scene changes at the end of this frame
    player.RunFrame();
}

const Step kOpen("open NAME", "opens a screen or scene that no button leads to", Open);

}  // namespace

Opener::Opener(std::string name, std::function<void()> open) {
    // A later opener with the same name replaces the earlier one.
    Openers()[std::move(name)] = std::move(open);
}

}  // namespace asteron::play
