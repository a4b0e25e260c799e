#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace asteron {

/// Compiles layouts before anything asks for them, so that a screen's first opening costs what any later one does. It
/// takes one layout a frame, and only in a quiet frame: no popup open, no request on its way, no scene loading.
class LayoutWarmer : public Component {
public:
    /// Warms every layout below `folder` that can stand alone, for as long as the process lives.
    static void Start(std::string_view folder);

private:
    void Update() override;

    /// The next one last.
    std::vector<std::string> waiting;
};

}  // namespace asteron
