/*
 * Keeps a number within a range and shows it by stretching a fill, moving a handle, or both. Every
 * change passes through `SetValueWithoutNotify`, which rounds, clamps and redraws; `SetValue` adds
 * the signal. Pointer input is turned into a fraction of the handle's parent and takes the same
 * path.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(Slider) {
    OPTIONAL_FIELDS(sliderFill, sliderHandle);
    PROPERTIES(value, minValue, maxValue, wholeNumbers, interactable);
    SIGNALS(onValueChanged, onRelease);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so a drag that stays on the same whole number sends no
    // signal.
    if (value != before) {
        onValueChanged(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Progress is often a quotient, and none out of none is an empty bar.
    const float wanted = std::isnan(newValue) ? minValue : wholeNumbers ? std::round(newValue) : newValue;
    // With a maximum below the minimum, the value becomes the minimum.
    value = std::clamp(wanted, minValue, std::max(minValue, maxValue));
    if (sliderFill) {
        ShowFill(Fraction());
    }
    if (sliderHandle) {
        sliderHandle->SetAnchors({Fraction(), sliderHandle->AnchorMin().y}, {Fraction(), sliderHandle->AnchorMax().y});
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Fits the value to the new range and redraws even if it stays the same.
    SetValue(value);
}

void Slider::ShowFill(float fraction) {
    // Runs once, before the fill is first changed: it keeps the authored size delta and moves the
    // pivot to the left edge. The position is shifted by the old pivot, so that has to be read
    // before it is replaced.
    if (!fullFillDelta) {
        fullFillDelta = sliderFill->SizeDelta().x;
        const Vector2 position = sliderFill->AnchoredPosition();
        sliderFill->SetAnchoredPosition({position.x - *fullFillDelta * sliderFill->Pivot().x, position.y});
        sliderFill->SetPivot({0, sliderFill->Pivot().y});
    }
    sliderFill->SetAnchors({0, sliderFill->AnchorMin().y}, {fraction, sliderFill->AnchorMax().y});
    // Scales the margin with the fill. A delta of -20 on a track of 200 gives 180 when full and
    // 100 - 10 = 90 at one half.
    sliderFill->SetSizeDelta({*fullFillDelta * fraction, sliderFill->SizeDelta().y});
}

void Slider::OnPointerDown(Vector2 point) {
    // Remembers where the handle was gripped, so it does not jump: taken at 0.52 while at 0.5, it
    // goes to 0.7 when the pointer reaches 0.72. A press beside the handle brings it to the
    // pointer.
    grip = sliderHandle->WorldRect().Contains(point) ? FractionAt(point) - Fraction() : 0;
    OnDrag(point);
}

void Slider::OnPointerUp() {
    if (interactable) {
        onRelease();
    }
}

void Slider::OnDrag(Vector2 point) {
    if (interactable) {
        SetValue(Lerp(minValue, maxValue, FractionAt(point) - grip));
    }
}

float Slider::FractionAt(Vector2 point) const {
    const Rect track = sliderHandle->Parent()->WorldRect();
    // Goes below 0 or above 1 beyond the track; the clamp in `SetValueWithoutNotify` takes care of
    // that.
    return (point.x - track.min.x) / track.Size().x;
}

}  // namespace asteron
