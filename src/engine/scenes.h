#pragma once

#include <string>

#include "base/event.h"

/// The one loaded scene: every top-level node that is not kept across scenes.
namespace asteron::Scenes {

/// Raised with the scene's name once all of its nodes are created and enabled, before any of them starts.
extern Event<const std::string&> loaded;

/// Replaces the scene with the layout "Scenes/<name>" when the frame ends.
void Load(std::string name);
bool IsLoading();

/// Empty before the first scene.
const std::string& Current();

/// For the frame loop.
void FinishLoading();

}  // namespace asteron::Scenes
