#pragma once

#include <string>
#include <vector>

#include "core/schema/describe.h"
#include "core/schema/records/items.h"

namespace asteron::S {

/// One enemy of a wave that the server hands out; `priority` is its place in the order.
struct NetMonsterStruct {
    int priority = 0;
    std::string id;
    int level = 0;
    std::vector<DropStruct> drop_items;
    DropStruct drop_pass_item;
};
ASTERON_FIELDS(NetMonsterStruct, priority, id, level, drop_items, drop_pass_item)

/// One play event (a kill, a potion, an upgrade) that waits for the next sync.
struct IngameNetEventStruct {
    std::string event_type;
    int event_id = 0;
    int priority = 0;
    std::string stat_type;
    int level = 0;
    std::string char_id;
    std::string quest_id;
    std::string equip_id;
    std::string relic_id;
    std::string card_id;
    std::string use_stone_id;
    int compose_count = 0;
    int drop_gold_buff = 0;
    int box_pet = 0;
};
ASTERON_FIELDS(IngameNetEventStruct, event_type, event_id, priority, stat_type, level, char_id, quest_id, equip_id,
               relic_id, card_id, use_stone_id, compose_count, drop_gold_buff, box_pet)

/// The enemies of one wave in the older stage tables.
struct EnemyGroupInfoStruct {
    std::vector<int> enemy_ids;
};
ASTERON_FIELDS(EnemyGroupInfoStruct, enemy_ids)

/// The waves of a stage in the older stage tables.
struct EnemyGroupStruct {
    std::vector<EnemyGroupInfoStruct> enemy_groups;
};
ASTERON_FIELDS(EnemyGroupStruct, enemy_groups)

/// A clear condition of the older stage tables.
struct ConditionStruct {
    int text_id = 0;
    std::string condition_type;
    int value = 0;
};
ASTERON_FIELDS(ConditionStruct, text_id, condition_type, value)

}  // namespace asteron::S
