#pragma once

#include <filesystem>

#include "engine/graphics/draw_list.h"

/// The draw pass: the world by order, then depth (far first), then tree order; over it the canvases by order, each in
/// tree order, a canvas inside another raising what follows it (`CanvasLayers`).
namespace asteron::Renderer {

/// The scene as it stands, at the screen's size. The list holds until the next call.
const DrawList& Draw();

/// Saves that frame as a PNG without a display; throws when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

/// One frame in this many is drawn; the game itself runs on every one.
int Interval();
void SetInterval(int frames);
bool IsFrameDue();

}  // namespace asteron::Renderer
