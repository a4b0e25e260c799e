/*
 * Keeps the size of the surface and derives its proportions and visible world area from it.
 */
#include "engine/screen.h"

#include "base/runs.h"

namespace asteron::Screen {
namespace {

Vector2 size{1280, 720};

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(size);

}  // namespace

Event<> resized;

Vector2 Size() {
    return size;
}

void SetSize(Vector2 pixels) {
    // Refusing zero and negative sizes keeps the division in `Aspect` valid.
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
    // At 1280 × 720 the half width is 5 × 1.78, about 8.89.
    const Vector2 half{kHalfHeight * Aspect(), kHalfHeight};
    return {-half, half};
}

}  // namespace asteron::Screen
