/*
 * Reads a profile answer into a record of parallel lists, where one index means the same hero or
 * item across the lists that belong together. Reading gives nothing unless the required lists are
 * all arrays. RequestPlayerProfile runs this on the server's answer and passes on only what could
 * be read.
 */
#include "stage/ranking/player_profile.h"

#include "base/json.h"
#include "net/net_connection.h"

namespace asteron {
namespace {

constexpr const char* kRequiredLists[] = {"char_levels",  "char_powers",    "char_data_ids",    "equip_ids",
                                          "equip_levels", "char_equip_ids", "char_equip_grades"};

template <class Value, class Fallback>
std::vector<Value> ListOf(const Json& list, Value (Json::*read)(Fallback) const) {
    std::vector<Value> values;
    for (const Json& item : list.Items()) {
        // Each item yields exactly one value, with a default such as 0 as the fallback, so the
        // entries behind it keep their index.
        values.push_back((item.*read)({}));
    }
    return values;
}

}  // namespace

std::optional<S::PlayerSimpleInfoStruct> ReadPlayerProfile(const Json& record) {
    for (const char* key : kRequiredLists) {
        if (!record[key].IsArray()) {
            return std::nullopt;
        }
    }
    S::PlayerSimpleInfoStruct profile{
        .characterDataIdList = ListOf(record["char_data_ids"], &Json::AsString),
        .characterLevelList = ListOf(record["char_levels"], &Json::AsInt),
        .characterPowerList = ListOf(record["char_powers"], &Json::AsBigInteger),
        .equipIdList = ListOf(record["equip_ids"], &Json::AsString),
        .equipLevelList = ListOf(record["equip_levels"], &Json::AsInt),
        .characterEquipIdList = ListOf(record["char_equip_ids"], &Json::AsString),
        .characterEquipGradeList = ListOf(record["char_equip_grades"], &Json::AsInt),
        .characterEquipLevelList = ListOf(record["char_equip_levels"], &Json::AsInt),
        .costumeIdList = ListOf(record["char_costume_ids"], &Json::AsString),
        .guildName = record["guild_name"].AsString(),
        .guildBadge = record["guild_badge"].AsString(),
    };
    // Older records lack these two: no costume, and no medal level.
    profile.costumeIdList.resize(profile.characterDataIdList.size());
    // This cuts as well as pads: with 3 ids, a single level is followed by two zeros, and of 5
    // levels the first 3 remain.
    profile.characterEquipLevelList.resize(profile.characterEquipIdList.size());
    return profile;
}

// `onProfile` is held until the answer comes, so whatever it captures must last that long or be
// guarded, as the ranking's rows do with WhileAlive.
void RequestPlayerProfile(const std::string& pid, std::function<void(const S::PlayerSimpleInfoStruct&)> onProfile) {
    NetConnection::NewRequest("get_player_simple_info")
        .SetParams({{"player_id", pid}})
        .SetOnObject([onProfile = std::move(onProfile)](const Response& response) {
            if (const auto profile = ReadPlayerProfile(response.Payload()["player_simple_info"])) {
                onProfile(*profile);
            }
        })
        .Call();
}

}  // namespace asteron
