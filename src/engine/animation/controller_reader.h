#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/layout/xml_source.h"

namespace asteron {

/// Builds the controller of that name from a folder's `<Controller>` elements; none when no element serves the name.
/// Throws, with the file and line, at a fault in those that it reads.
std::optional<AnimatorController> ReadController(const std::string& name, const std::vector<const XmlElement*>& folder);

}  // namespace asteron
