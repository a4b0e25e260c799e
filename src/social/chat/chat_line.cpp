/*
 * Takes a raw chat message apart and gives its parts the look they have in the chat. Parse peels
 * off mode, rank and guild from the front and leaves the rest as text. The rank then picks a tier,
 * which colours the header and, for the higher tiers, the portrait.
 */
#include "social/chat/chat_line.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

constexpr int kPreviewLength = 25;

struct RankTier {
    int lastRank;
    Color color;
    bool coloursPortrait;
};

// Sorted by last rank, because the search takes the first tier that reaches the rank: 7 falls
// under 10, 150 under 200.
constexpr RankTier kRankTiers[] = {
    {1, Color::Hex(0xFF0000), true},     {5, Color::Hex(0xFF6900), true},       {10, Color::Hex(0xFFFF00), true},
    {50, Color::Hex(0x27EA00), true},    {100, Color::Hex(0x009CFF), true},     {200, Color::Hex(0x2C3DDD), false},
    {1000, Color::Hex(0x7200FF), false}, {100000, Color::Hex(0x888888), false},
};

/// Null for an unranked player, and for a rank that is no number.
const RankTier* TierOf(const std::string& rankText) {
    // Text that is no number becomes 0, which the check below turns away together with negative
    // ranks.
    const int rank = TryParseInt(rankText).value_or(0);
    const auto* tier = std::ranges::find_if(kRankTiers, [&](const RankTier& entry) { return rank <= entry.lastRank; });
    return rank >= 1 && tier != std::end(kRankTiers) ? tier : nullptr;
}

}  // namespace

ChatLine ChatLine::Parse(std::string_view content) {
    ChatLine line;
    // The innermost call runs first, so "a:7:-:see: you" gives mode "a", rank "7", guild "-" and
    // text "see: you", whose own colon stays.
    line.text = ParseMessage(ParseMessage(ParseMessage(content, line.mode), line.rank), line.guild);
    return line;
}

std::string_view ChatLine::ParseMessage(std::string_view message, std::string& data) {
    const size_t colon = message.find(':');
    // An empty field stops the splitting, as the colon stays in front: "a::b:c" gives mode "a", no
    // rank or guild, and the text ":b:c".
    const bool hasField = colon != message.npos && colon >= 1;
    data = hasField ? message.substr(0, colon) : "";
    return hasField ? message.substr(colon + 1) : message;
}

std::string ChatLine::Header() const {
    const RankTier* tier = TierOf(rank);
    // The rank is printed as the parsed number, not as the sender's text, so no markup gets in
    // through it. A tier exists only for text that parses.
    std::string header = tier != nullptr ? Format("<color=#{2}>{0}{1}</color> ", ParseInt(rank), ToText("text_rank"),
                                                  tier->color.ToHex())
                                         : "<color=#808080>[순위권 외]</color> ";
    if (!guild.empty() && guild != kNoGuild) {
        header += "<color=#01C89E> [" + EscapeRichText(guild) + "]</color>";
    }
    return header;
}

Color ChatLine::PortraitColor() const {
    const RankTier* tier = TierOf(rank);
    return tier != nullptr && tier->coloursPortrait ? tier->color : kBlack;
}

std::string ChatLine::Preview(std::string_view senderName) const {
    const std::string line = Format("{0} : {1}", senderName, text);
    // The name and separator count towards the limit: a name of 10 units leaves 12 for the text.
    // The dots come on top of the 25.
    return Utf16Length(line) > kPreviewLength ? LimitUtf16(line, kPreviewLength) + "..." : line;
}

}  // namespace asteron
