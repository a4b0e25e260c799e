/*
 * Fits the UI to the screen: each component computes once on waking and again on every resize
 * event.
 */
#include "ui/fitting/screen_fitting.h"

#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"

namespace asteron {
namespace {

constexpr float kBaseResolution = 1.7777778f;

}  // namespace

DESCRIBE(SafeArea) {}

void SafeArea::Awake() {
    Listen(Screen::resized, &SafeArea::Refresh);
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = Screen::SafeArea();
    const Vector2 size = Screen::Size();
    // Anchors are fractions of the screen, so pixels are divided by its size: a left edge at 100
    // of 2000 gives 0.05.
    node->SetAnchors({area.min.x / size.x, area.min.y / size.y}, {area.max.x / size.x, area.max.y / size.y});
}

DESCRIBE(CanvasScalerManager) {}

void CanvasScalerManager::Awake() {
    Listen(Screen::resized, &CanvasScalerManager::Refresh);
    Refresh();
}

void CanvasScalerManager::Refresh() {
    GetComponent<Canvas>()->SetMatchesHeight(kBaseResolution <= Screen::Aspect());
}

}  // namespace asteron
