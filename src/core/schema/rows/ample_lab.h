/*
 * Describes the lab's slots, the outcomes a roll can give and what a player has rolled. The
 * records are linked by id: a slot of PlayerAmpleInfoData holds the id of an AmpleLabProbData row,
 * which has the stats of that outcome.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/schema/describe.h"
#include "core/schema/numbered_fields.h"

namespace asteron {

/// A lab slot and the stage that unlocks it.
struct AmpleLabInfoData {
    static constexpr std::string_view kDataName = "AmpleLabInfoData";
    static constexpr std::string_view kTable = "AmpleLabInfo";

    std::string id;
    std::string unlock_stage;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(AmpleLabInfoData, id, unlock_stage)

/// One outcome of a lab roll.
struct AmpleLabProbData {
    static constexpr std::string_view kDataName = "AmpleLabProbData";
    static constexpr std::string_view kTable = "AmpleLabProb";

    std::string id;
    std::string grade;
    // An outcome has room for two stats, each a type with its value; the second pair ends in _2.
    std::string ample_stat_type;
    float ample_stat_value = 0;
    std::string ample_stat_type_2;
    float ample_stat_value_2 = 0;
    std::string text_id;
    float prob = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(AmpleLabProbData, id, grade, ample_stat_type, ample_stat_value, ample_stat_type_2, ample_stat_value_2,
               text_id, prob)

/// The `AmpleLabProbData` id rolled into each lab slot.
struct PlayerAmpleInfoData {
    static constexpr std::string_view kDataName = "get_player_amplelist";

    std::string pid;
    std::vector<std::string> ample_list;
    // The 76 slots form one member and one entry in the field list, instead of 76 separate
    // strings.
    NumberedFields<std::string, 76> slot;

    const std::string& Id() const { return pid; }
    // The index goes to NumberedFields as it is. The reference points into the slot, so a later
    // SetSlotProbID on the same index changes what it shows.
    const std::string& GetSlotProbID(int index) const { return slot[index]; }
    // Changes slot alone; ample_list keeps its old content.
    void SetSlotProbID(int index, const std::string& probId) { slot[index] = probId; }
};
ASTERON_FIELDS(PlayerAmpleInfoData, pid, ample_list, slot)

}  // namespace asteron
