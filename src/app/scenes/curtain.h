#pragma once

#include <string>

#include "base/event.h"
#include "engine/ref.h"

namespace asteron {

class CanvasGroup;

/// Fades a full-screen curtain in or out over `seconds`, from the start even when it was half way. `callback` may be
/// empty, and is lost when another fade follows before the end.
void FadeCurtain(const Ref<CanvasGroup>& curtain, bool isOn, Action callback = {}, float seconds = 1);

/// Leaves a fighting scene: the back key is blocked and the music fades while the curtain closes.
void ChangeSceneBehind(const Ref<CanvasGroup>& curtain, std::string sceneName);

}  // namespace asteron
