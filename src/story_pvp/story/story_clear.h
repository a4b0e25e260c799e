#pragma once

#include <string>

#include "base/event.h"

namespace asteron {

/// Tells the server that an episode is cleared. On success it runs `onAccepted`, applies the rewards and shows them on
/// the panel that leads back to the episode list. A first clear may double them with an advert.
void ReportStoryClear(const std::string& episodeId, Action onAccepted);

}  // namespace asteron
