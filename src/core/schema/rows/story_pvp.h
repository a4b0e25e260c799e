/*
 * Holds the row records for story episodes, arena rank rewards and arena leagues. Each one is
 * plain data with a macro list of its fields and the constants under which the row registry files
 * it. The store makes such a record empty, reads JSON into it and then asks Id() for the key to
 * keep it under.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/records/items.h"

namespace asteron {

/// A story episode: its comic pages and its scripted battle.
struct StoryToonData {
    // The registry finds the type by this name and throws when two types share one, so it must be
    // unique.
    static constexpr std::string_view kDataName = "StoryToonData";
    static constexpr std::string_view kTable = "StoryToon";

    std::string id;
    std::string unlock_animator_name;
    BigInteger recommend_power;
    int unlock_stage = 0;
    std::string toon_flow_json;
    std::string ingame_flow_json;
    std::string condition_text;

    const std::string& Id() const { return id; }
};
// Names every field of the struct in the order of declaration; keep the two in step.
ASTERON_FIELDS(StoryToonData, id, unlock_animator_name, recommend_power, unlock_stage, toon_flow_json, ingame_flow_json,
               condition_text)

/// The reward of a range of arena ranks.
struct PVPRewardData {
    static constexpr std::string_view kDataName = "PVPRewardData";
    static constexpr std::string_view kTable = "PVPReward";

    std::string id;
    std::string leaguetype;
    std::string leagueid;
    std::string rank_type;
    int rank_lower = 0;
    int rank_upper = 0;
    // Held as item structs, unlike the fields of StoryToonData that end in _json, which stay plain
    // text.
    std::vector<S::ItemStruct> reward_json;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PVPRewardData, id, leaguetype, leagueid, rank_type, rank_lower, rank_upper, reward_json)

/// An arena league and its range of points.
struct PVPLeagueData {
    static constexpr std::string_view kDataName = "PVPLeagueData";
    static constexpr std::string_view kTable = "PVPLeague";

    std::string id;
    std::string icon_name;
    std::string league_type;
    std::string league_id;
    int min_point = 0;
    int max_point = 0;
    std::string name_text_id;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PVPLeagueData, id, icon_name, league_type, league_id, min_point, max_point, name_text_id)

}  // namespace asteron
