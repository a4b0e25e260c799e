#pragma once

#include <string>
#include <string_view>

namespace asteron {

namespace S {
struct StoryStruct;
struct ToonCutStruct;
}  // namespace S

/// The ids and scripts of the story's episodes. An episode's `StageData` and `StoryToonData` rows share its id.
namespace Episodes {

constexpr int STORY_MODE_VALUE = 200000;

/// "200001" for episode 1.
std::string IdOf(int number);
int NumberOf(std::string_view id);

/// The number of the next episode to clear.
int Playable();
/// Whether the player has reached the stage that the episode needs; false for one without a script.
bool IsOpen(std::string_view id);

S::ToonCutStruct ReadToon(std::string_view id);
S::StoryStruct ReadScript(std::string_view id);

}  // namespace Episodes
}  // namespace asteron
