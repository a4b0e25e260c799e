#pragma once

#include <string>
#include <string_view>

#include "base/color.h"

namespace asteron {

/// A chat message as every client of the game writes it: "mode:rank:guild:text". All of it comes from another player.
struct ChatLine {
    /// Stands for the guild of a player who has none.
    static constexpr std::string_view kNoGuild = "-";

    static ChatLine Parse(std::string_view content);

    /// Splits off the field before the first colon. A text without one, or that begins with one, has no field.
    static std::string_view ParseMessage(std::string_view message, std::string& data);

    /// The coloured rank and guild above the sender's name, as rich text.
    std::string Header() const;
    Color PortraitColor() const;

    /// The one-line preview, cut short when it is long.
    std::string Preview(std::string_view senderName) const;

    std::string mode;
    std::string rank;
    std::string guild;
    std::string text;
};

}  // namespace asteron
