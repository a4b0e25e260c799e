#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {

/// Removes a short-lived effect `selfdestruct_in` seconds after its first frame; 0 keeps it.
class SelfDestruct : public Component {
    COMPONENT(SelfDestruct, Component);

    void Start() override {
        if (selfdestruct_in != 0) {
            Tween::After(this, selfdestruct_in, [this] { node->Destroy(); });
        }
    }

    float selfdestruct_in = 4;
};

DESCRIBE(SelfDestruct) {
    PROPERTIES(selfdestruct_in);
}

}  // namespace asteron
