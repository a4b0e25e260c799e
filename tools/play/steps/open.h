#pragma once

#include <functional>
#include <string>

namespace asteron::play {

/// Gives the `open` step a screen or scene that no button leads to. A feature defines its own as constants, in a file
/// of tools/play/screens/:
///
///     const Opener kMap("MapPopup", [] { PopupContainer::CreatePopup(PopupType::MapPopup)->Init(0); });
struct Opener {
    Opener(std::string name, std::function<void()> open);
};

}  // namespace asteron::play
