/*
 * Writes a fight's condition and kill count on a card and scales the card in and out, keeping one
 * tween handle so that a new scaling replaces the running one.
 */
#include "story_pvp/story/story_module_ui.h"

#include "base/format.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kResetSeconds = 0.2f;

}  // namespace

DESCRIBE(StoryModuleUI) {
    FIELDS(conditionText, progressText, goGroup);
}

void StoryModuleUI::Init(const std::string& text) {
    conditionText->SetText(text);
}

void StoryModuleUI::Refresh(int cur, int max) {
    progressText->SetActive(max > 1);
    progressText->SetText(Format("({0}/{1})", cur, max));
}

void StoryModuleUI::Show() {
    DOMoveScale(1, kShowSeconds);
}

void StoryModuleUI::Reset() {
    DOMoveScale(0, kResetSeconds);
}

void StoryModuleUI::DOMoveScale(float endValue, float duration) {
    // Without this, a Reset during Show's 0.3 seconds would leave two tweens pulling the same
    // scale towards 1 and 0.
    tweener.Kill();
    tweener = Tween::Scale(goGroup, endValue, duration);
}

}  // namespace asteron
