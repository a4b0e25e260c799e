#include "engine/screen.h"

#include "base/runs.h"

namespace asteron::Screen {
namespace {

constexpr Vector2 kFirstSize{1280, 720};

Vector2 size = kFirstSize;

[[maybe_unused]] const bool kForgottenAtRunEnd = (Runs::AtEnd([] { size = kFirstSize; }), true);

}  // namespace

Event<> resized;

Vector2 Size() {
    return size;
}

void SetSize(Vector2 pixels) {
    if (size != pixels && pixels.x > 0 && pixels.y > 0) {
        size = pixels;
        resized();
    }
}

float Aspect() {
    return size.x / size.y;
}

Rect SafeArea() {
    return {{}, size};
}

Rect WorldRect() {
    const Vector2 half{kHalfHeight * Aspect(), kHalfHeight};
    return {-half, half};
}

}  // namespace asteron::Screen
