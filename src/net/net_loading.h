#pragma once

#include "engine/component.h"

namespace asteron {

/// The cover that blocks the screen while the client waits for the server; its icon spins while it is shown.
class NetLoading : public Component {
    COMPONENT(NetLoading, Component);

    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> iconTr;
};

}  // namespace asteron
