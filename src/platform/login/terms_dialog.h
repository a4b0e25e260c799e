#pragma once

#include <functional>
#include <optional>

#include "platform/login/game_platform.h"

namespace asteron {

/// Answers with the chosen pushes once the terms are agreed, or with none when the player backs out.
void ShowTermsDialog(const TermsDialogInfo& info, std::function<void(std::optional<PushSettings>)> onDone);

}  // namespace asteron
