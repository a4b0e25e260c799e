#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/big_integer.h"
#include "base/event.h"
#include "engine/sprite.h"

// Everything that the popups and widgets need of the features above them. The application connects these; unconnected,
// the events go unheard and the sources answer with nothing.
namespace asteron {

struct UiEvents {
    /// A popup has closed. In the battle scene the HUD refreshes its red dots while its menu is open; then, when the
    /// argument is true and the boss is on automatic, the waiting boss comes.
    Event<bool> popupClosed;

    /// A reward panel shows a grant: the battle scene redraws its wallet.
    Event<> wealthRefreshWanted;

    /// The event notice was confirmed: the HUD opens the event's pass shop.
    Event<> eventShopWanted;

    /// The one event that comes down from the features: the battle and story scenes raise it after any wallet change,
    /// and the currency bars hear it.
    Event<> wealthChanged;
};

struct UiSources {
    /// The picture of a buff card, from the downloaded set.
    std::function<Sprite(const std::string& name)> buffCardSprite = [](const std::string&) { return Sprite(); };

    /// The name in the UI atlas of the running collect event's coin.
    std::function<std::string()> eventCoinIcon = [] { return std::string(); };

    /// How many of those the player holds; none without a coin record.
    std::function<std::optional<BigInteger>()> eventCoins = [] { return std::optional<BigInteger>(); };
};

namespace Ui {

UiEvents& Events();
UiSources& Sources();

/// Starts the services that live as long as the process: the popup stack, the back key, the clock and the sound. It
/// also turns the messages of the rules, the connection and the sync into toasts. Call it once, before the first scene.
/// A scene with popups ends its canvas with `<Node use="Widgets/Overlays"/>`.
void Init();

}  // namespace Ui
}  // namespace asteron
