#pragma once

#include <span>
#include <string>

#include "base/big_integer.h"
#include "engine/component.h"

namespace asteron {

class Text;

/// A gain such as "+120" that rises, fades and hides itself.
class GetGoldView : public Component {
    COMPONENT(GetGoldView, Component);

public:
    /// Shows an amount on the first hidden label, above the others; when all are busy, on none.
    static void ShowOnFirstFree(std::span<const Ref<GetGoldView>> views, const BigInteger& amount);

    void Show(const std::string& value);

private:
    Ref<Text> getGoldText;
};

}  // namespace asteron
