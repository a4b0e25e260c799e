/*
 * Holds the two scripts of a story as nested plain records. ToonCutStruct is the root of the
 * comic: it holds pages, and each page holds its cuts. StoryStruct is the root of the battle: it
 * holds the enemies and the list of scripted events. The inner types are stored by value, so they
 * are defined before the types that contain them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/schema/describe.h"

namespace asteron::S {

/// A picture or a text on a comic page.
struct CutStruct {
    // A constant of the type, not a field: it takes no room in a record and is not in the field
    // list. It speaks for this type alone, so each type in the tree has its own.
    static constexpr bool kExactKeys = true;

    int order = 0;
    std::string cut_type;
    int cut_index_plus = 0;
    std::string text_id;
    int font_size = 0;
    std::string image_name;
    float pos_x = 0;
    float pos_y = 0;
    float size_x = 0;
    float size_y = 0;
    std::string pop_type;
};
ASTERON_FIELDS(CutStruct, order, cut_type, cut_index_plus, text_id, font_size, image_name, pos_x, pos_y, size_x, size_y,
               pop_type)

/// One comic page.
struct PageStruct {
    static constexpr bool kExactKeys = true;

    std::string page_type;
    std::vector<CutStruct> cut_groups;
};
ASTERON_FIELDS(PageStruct, page_type, cut_groups)

/// What `StoryToonData::toon_flow_json` holds.
struct ToonCutStruct {
    static constexpr bool kExactKeys = true;

    std::vector<PageStruct> page_groups;
};
ASTERON_FIELDS(ToonCutStruct, page_groups)

/// One enemy of a scripted battle.
struct StoryEnemyStruct {
    static constexpr bool kExactKeys = true;

    std::string id;
    std::string type;
    int level = 0;
};
ASTERON_FIELDS(StoryEnemyStruct, id, type, level)

/// One scripted event of a story battle.
struct StoryFlowStruct {
    static constexpr bool kExactKeys = true;

    // One flat record serves every kind of event, and this text tells them apart. Fields that are
    // not filled in keep 0 or an empty string, so a 0 does not show whether a value was given.
    std::string event_type;
    int all_clear = 0;
    int cut_index_plus = 0;
    std::string image_name;
    float pos_x = 0;
    float pos_y = 0;
    float size_x = 0;
    float size_y = 0;
    std::string pivot;
    std::string pop_type;
    int pause_wave = 0;
    float pause_hp_per = 0;
    std::string character_id;
    int level = 0;
};
ASTERON_FIELDS(StoryFlowStruct, event_type, all_clear, cut_index_plus, image_name, pos_x, pos_y, size_x, size_y, pivot,
               pop_type, pause_wave, pause_hp_per, character_id, level)

/// What `StoryToonData::ingame_flow_json` holds.
struct StoryStruct {
    static constexpr bool kExactKeys = true;

    // The described name is taken from the identifier, so renaming this field also renames it for
    // code that reads the description.
    std::vector<std::string> battle_start_charactor_controllers;
    std::vector<StoryEnemyStruct> battle_enemies;
    std::vector<StoryFlowStruct> story_flows;
};
ASTERON_FIELDS(StoryStruct, battle_start_charactor_controllers, battle_enemies, story_flows)

}  // namespace asteron::S
