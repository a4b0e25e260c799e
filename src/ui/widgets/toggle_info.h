#pragma once

#include <functional>

#include "ui/widgets/toggle_view.h"

namespace asteron {

/// A toggle button that a `StateManager` enters and leaves. A subclass opens with `COMPONENT(Name, ToggleView)`.
template <class EToggleType>
class ToggleInfo : public ToggleView {
public:
    void OnToggleInfoClick() override {
        if (const auto callback = onToggleInfoClick) {
            callback(eToggleType);
        }
    }

    std::function<void(EToggleType)> onToggleInfoClick;
    EToggleType eToggleType{};
};

}  // namespace asteron
