/*
 * Turns league ids into names and emblems, and builds the player's own entry from the server's
 * answer. Name and Emblem share Key, so text and picture fall back to bronze together.
 */
#include "story_pvp/pvp/boards/pvp_leagues.h"

#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "ui/atlas_container.h"

namespace asteron::PvPLeagues {
namespace {

constexpr std::string_view kNotPlaced = "INITIALIZED";
constexpr float kLastPercent = 100;

std::string Key(std::string_view league) {
    // Texts and sprites use lower-case keys: GOLD leads to text_league_gold and pvp_league_gold.
    return IsPlaced(league) ? ToLower(league) : "bronze";
}

}  // namespace

bool IsPlaced(std::string_view league) {
    return !league.empty() && league != kNotPlaced;
}

std::string Name(std::string_view league) {
    return ToText("text_league_" + Key(league));
}

Sprite Emblem(std::string_view league) {
    return AtlasContainer::GetSprite(E::AtlasType::UI, "pvp_league_" + Key(league));
}

S::PvPRankStruct OwnRank(const Json& playerPvP, const Json& myRank) {
    const int wins = playerPvP["win_count"].AsInt();
    const int losses = playerPvP["lose_count"].AsInt();
    // Missing fields fall back to values for a player without a rank: the last percent, and a
    // league that IsPlaced rejects.
    return {.pid = playerPvP["pid"].AsString("?"),
            .rank = myRank["rank"].AsInt(),
            .rankPer = myRank["per"].AsFloat(kLastPercent),
            .score = playerPvP["point"].AsInt(),
            .history = {.total = wins + losses, .win = wins, .lose = losses},
            .name = PlayerInfo()->name,
            .league = playerPvP["league"].AsString(kNotPlaced),
            .level = PlayerInfo()->level};
}

}  // namespace asteron::PvPLeagues
