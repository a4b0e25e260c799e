// Blank pieces to try a layout on. Nothing in the game creates them.

#include <array>

#include "engine/layout/describe.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class TestTutorialPopup : public BasePopup {
    COMPONENT(TestTutorialPopup, BasePopup);
};

DESCRIBE(TestTutorialPopup) {}

class TestIntroPopup : public BasePopup {
    COMPONENT(TestIntroPopup, BasePopup);
};

DESCRIBE(TestIntroPopup) {}

struct TestLine {
    std::array<Vector2, 2> line;
};

}  // namespace asteron
