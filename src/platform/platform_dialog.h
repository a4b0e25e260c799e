#pragma once

#include <functional>
#include <string>

#include "base/event.h"

// What the stand-ins of the platform's services share. They lie over the game's own screens and outlive its scenes.
namespace asteron {

/// Runs `answer` on a later frame, as a real service would.
void AnswerLater(Action answer);

struct PlatformQuestion {
    std::string title;
    std::string message;
    std::string yes = "확인";
    /// Hidden when empty.
    std::string no;
};

/// `onAnswer` may be empty.
void ShowPlatformDialog(const PlatformQuestion& question, std::function<void(bool isYes)> onAnswer = {});

}  // namespace asteron
