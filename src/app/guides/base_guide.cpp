/*
 * Leads the player through a guide's pages. `OnUpdate` types the page at `subStep`, `OnTyped` then
 * shows the next button, and `OnNext` moves on or closes. Closing goes through `OnExit`, which
 * stores the read mark under the guide's `type`.
 */
#include "app/guides/base_guide.h"

#include "app/guides/guide_ui.h"
#include "base/prefs.h"
#include "base/strings.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron::Guide {

DESCRIBE(BaseGuide) {
    FIELDS(script, goNextButton);
    HANDLERS(OnNext);
}

void BaseGuide::SetPages(Guide::Type guideType, std::vector<std::string> guidePages) {
    type = guideType;
    pages = std::move(guidePages);
    // Two pages give 1; an empty list gives -1, so the first press closes.
    endStep = static_cast<int>(pages.size()) - 1;
}

void BaseGuide::OnUpdate() {
    if (subStep < std::ssize(pages)) {
        TypePage(pages[subStep]);
    }
}

void BaseGuide::TypePage(const std::string& page) {
    const std::string text = ToText(page, /*isMulLine=*/true);
    const float seconds = perSec * static_cast<float>(Utf16Length(text));
    // Typing left over from the last page would keep writing into the same text.
    typing.Kill();
    script->SetText({});
    typing = Tween::TypeText(script, text, seconds, [this](const std::string& typed) { script->SetText(typed); });
    typing.OnComplete([this] { OnTyped(); });
}

void BaseGuide::OnTyped() {
    goNextButton->SetActive(true);
}

void BaseGuide::OnNext() {
    if (subStep >= endStep) {
        Close();
        return;
    }
    ++subStep;
    OnUpdate();
}

void BaseGuide::Close() {
    BasePopup::Close();
    OnExit();
}

void BaseGuide::OnExit() {
    Prefs::SetInt(GuideUI::MakeKey(type), GuideUI::kDone);
}

}  // namespace asteron::Guide
