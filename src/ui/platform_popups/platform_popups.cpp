/*
 * Makes the platform's one-button and two-button popups from prefabs. Create stores the callback
 * and fills in the text; a button press then takes the callback out, destroys the node and calls
 * it, so each popup answers at most once.
 */
#include "ui/platform_popups/platform_popups.h"

#include <utility>

#include "base/strings.h"
#include "engine/canvas/button.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/layout/prefab.h"

namespace asteron::Zum {
namespace {

constexpr std::string_view kContents = "<b>Title</b>\ncomment";

}  // namespace

DESCRIBE(PlatformPopup) {
    FIELDS(uiText, btnYes);
}

DESCRIBE(NotiPopup) {}

DESCRIBE(TwoButtonPopup) {
    FIELDS(btnNo);
}

void PlatformPopup::SetContentsText(const std::string& title, const std::string& text) {
    // The title goes in first, then the text: "Notice" and "Done" give a bold Notice with Done on
    // the line below.
    uiText->SetText(Replace(Replace(kContents, "Title", title), "comment", text));
}

Ref<Node> NotiPopup::Create(const std::string& title, const std::string& text, PopupClosed result) {
    const auto popup = Prefab::Load("Prefabs/ZumUtil/NotiPopup").Instantiate<NotiPopup>();
    // Awake only wires the button, and the callback is read at the press, so it can be set after
    // the popup is made.
    popup->delegate = std::move(result);
    popup->SetContentsText(title, text);
    return popup->node;
}

void NotiPopup::Awake() {
    Listen(btnYes->onClick, &NotiPopup::Confirm);
}

void NotiPopup::Confirm() {
    // Emptying the member makes a second press find nothing. Without a callback the branch is
    // skipped and the popup stays open.
    if (const PopupClosed closed = std::exchange(delegate, nullptr)) {
        node->Destroy();
        closed();
    }
}

Ref<Node> TwoButtonPopup::Create(const std::string& title, const std::string& text, SelectResult result) {
    const auto popup = Prefab::Load("Prefabs/ZumUtil/TwoButtonPopup").Instantiate<TwoButtonPopup>();
    popup->delegate = std::move(result);
    popup->SetContentsText(title, text);
    return popup->node;
}

void TwoButtonPopup::Awake() {
    Listen(btnNo->onClick, [this] { Answer(false); });
    Listen(btnYes->onClick, [this] { Answer(true); });
}

void TwoButtonPopup::Answer(bool yes) {
    // Both buttons share one callback, so the first press decides and a later press of the other
    // does nothing.
    if (const SelectResult selected = std::exchange(delegate, nullptr)) {
        node->Destroy();
        selected(yes);
    }
}

}  // namespace asteron::Zum
