#pragma once

#include <functional>
#include <string>

namespace asteron {

/// Shows a web page in the player's browser. Anything but an http or https address is refused with a warning.
bool OpenUrl(const std::string& url);

/// Takes the browser's place, for runs without a window; null brings the browser back.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

}  // namespace asteron
