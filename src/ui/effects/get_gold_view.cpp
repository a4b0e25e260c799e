/*
 * Plays floating gain labels from a fixed set of views. ShowOnFirstFree takes a hidden node as
 * free, and Show hides the node again at its end, which gives the label back.
 */
#include "ui/effects/get_gold_view.h"

#include "core/rules/short_text.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/node_extensions.h"

namespace asteron {
namespace {

// Counted from Show, the fade ends at 0.3 + 0.4 = 0.7 seconds and the rise at 0.3 + 0.5 = 0.8, so
// the text is already transparent when the node is hidden.
constexpr float kRestSeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseToY = 40;

}  // namespace

DESCRIBE(GetGoldView) {
    FIELDS(getGoldText);
}

void GetGoldView::ShowOnFirstFree(std::span<const Ref<GetGoldView>> views, const BigInteger& amount) {
    for (const Ref<GetGoldView>& view : views) {
        if (!view->node->IsActiveSelf()) {
            view->node->SetAsLastSibling();
            view->Show(ExtensionContainer::ToShortString(amount));
            return;
        }
    }
}

void GetGoldView::Show(const std::string& value) {
    getGoldText->SetText("+" + value);
    // The last run left the text raised and transparent, so both are reset before it shows.
    getGoldText->SetAlpha(1);
    ExtensionContainer::SetAnchorY(getGoldText->node, 0);
    SetActive(true);
    Tween::Fade(getGoldText, 0, kFadeSeconds).SetDelay(kRestSeconds);
    Tween::AnchoredY(getGoldText->node, kRiseToY, kRiseSeconds).SetDelay(kRestSeconds).OnComplete([this] {
        SetActive(false);
    });
}

}  // namespace asteron
