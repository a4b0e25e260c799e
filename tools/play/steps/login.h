#pragma once

#include <functional>

namespace asteron::play {

class Player;

/// How `login` gets past a feature's greeting that is no ordinary popup, such as a guide or the tutorial. The feature
/// defines one as a constant, in a file of its own in this folder; `login raw` uses none.
///
///     const LoginShortcut kSkipGuides({.beforeGame = MarkGuidesSeen});
struct LoginShortcut {
    struct Moments {
        /// Once the account's rows are there, before the game scene is built.
        std::function<void()> beforeGame;
        /// Between the frames of the game scene, until nothing greets the player any more.
        std::function<void(Player&)> inGame;
    };

    explicit LoginShortcut(Moments moments);
};

}  // namespace asteron::play
