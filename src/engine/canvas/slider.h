#pragma once

#include <optional>

#include "engine/canvas/pointer_handler.h"

namespace asteron {

/// A value shown from left to right. The node bound to `sliderFill` (anchored "fill") covers that share of its parent,
/// and the one bound to `sliderHandle` travels across its parent. Without a handle it is a bar, and takes no taps.
class Slider : public PointerHandler {
    COMPONENT(Slider, PointerHandler);

public:
    /// It stays within the range, which is 0 to 1 at first. `onValueChanged` is raised when it changes.
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }

    bool TakesTaps() const override { return static_cast<bool>(sliderHandle); }
    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }

    void OnPointerDown(Vector2 point) override;
    void OnPointerUp() override;
    bool WantsDrag(Vector2) const override { return interactable; }
    void OnDrag(Vector2 point) override;

    Event<float> onValueChanged;
    Event<> onRelease;

private:
    void Awake() override { SetValueWithoutNotify(value); }
    void ShowFill(float fraction);
    float FractionAt(Vector2 point) const;
    float Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

    Ref<Node> sliderFill;
    Ref<Node> sliderHandle;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    /// The fill's size delta when it is full: minus its margins.
    std::optional<float> fullFillDelta;

    /// From the handle's middle to where it was grabbed, as a fraction of the way.
    float grip = 0;
};

}  // namespace asteron
