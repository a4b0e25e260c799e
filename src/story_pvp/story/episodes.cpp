/*
 * Turns episode numbers into row ids and back, and reads an episode's comic and fight scripts from
 * JSON held in the cells of its table row. Whether an episode is open is worked out from the
 * player's current stage, and the story's notice asks that same question about the next playable
 * episode.
 */
#include "story_pvp/story/episodes.h"

#include "base/strings.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/story.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/rows.h"
#include "ui/notices/base_notice.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// A table cell stores each quote doubled.
template <class Script>
Script ParseCell(const std::string& cell) {
    // A cell holding {""a"":1} has to become {"a":1} before it is parsed.
    return FromJsonText<Script>(Replace(cell, "\"\"", "\""));
}

/// Lit while the next episode can be entered.
class StoryNotice : public ComputedNotice {
    void Refresh() override { SetValid(Episodes::IsOpen(PlayerInfo()->playable_story)); }
};

const bool kIsRegistered = NoticeManager::Register<StoryNotice>({NType::Story_});

}  // namespace

std::string Episodes::IdOf(int number) {
    return std::to_string(STORY_MODE_VALUE + number);
}

int Episodes::NumberOf(std::string_view id) {
    return ParseInt(id) - STORY_MODE_VALUE;
}

int Episodes::Playable() {
    return NumberOf(PlayerInfo()->playable_story);
}

bool Episodes::IsOpen(std::string_view id) {
    // An id without a row counts as closed. The stages are compared as numbers, since as text "90"
    // would come after "100".
    const auto toon = FindRow<StoryToonData>(id);
    return toon && ParseInt(PlayerInfo()->playable_stage) >= toon->unlock_stage;
}

S::ToonCutStruct Episodes::ReadToon(std::string_view id) {
    return ParseCell<S::ToonCutStruct>(GetRow<StoryToonData>(id)->toon_flow_json);
}

S::StoryStruct Episodes::ReadScript(std::string_view id) {
    return ParseCell<S::StoryStruct>(GetRow<StoryToonData>(id)->ingame_flow_json);
}

}  // namespace asteron
