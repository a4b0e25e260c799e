#pragma once

#include "engine/component.h"

namespace asteron {



/// Turns its node clockwise in real time: a waiting mark, or the rays behind a prize.
class Spinner : public Component {
    COMPONENT(Spinner, Component);

public:

float degreesPerSecond = 360;

private:
void Update() override;
};


}  // namespace asteron
