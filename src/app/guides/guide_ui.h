#pragma once

#include <string>

#include "app/guides/base_guide.h"

/// The guides that a player reads once on each device.
namespace asteron::GuideUI {

/// What the stored setting of a guide holds once it was read.
constexpr int kDone = 1;

std::string MakeKey(Guide::Type type);
bool Complete(Guide::Type type);

/// None for a guide that was read, and for the costume's and the badge's, which their screens open themselves.
Ref<Guide::BaseGuide> Open(Guide::Type type);

}  // namespace asteron::GuideUI
