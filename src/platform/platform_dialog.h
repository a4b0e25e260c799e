#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "base/event.h"
#include "engine/routine.h"

// What the stand-ins of the platform's services share. They lie over the game's own screens and outlive its scenes.
namespace asteron {

/// Runs `answer` on a later frame, as a real service would.
void AnswerLater(Action answer);
/// Runs a stand-in's routine on an object that outlives the game's scenes.
void StartPlatformRoutine(Routine routine, std::source_location place = std::source_location::current());

struct PlatformQuestion {
    std::string title;
    std::string message;
    std::string yes = "확인";
    /// Hidden when empty.
    std::string no;
};

class Component;

/// The platform's windows answer the back key before the game hears it, as a system dialog does: the newest of those
/// still open runs its `onBack`.
void AnswerBackKey(const Component& window, Action onBack);

/// `onAnswer` may be empty. The back key answers no, or yes when there is no choice.
void ShowPlatformDialog(const PlatformQuestion& question, std::function<void(bool isYes)> onAnswer = {});

}  // namespace asteron
