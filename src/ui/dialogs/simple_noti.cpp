/*
 * Plays toasts on one shared instance. Show passes the text to Play, which resets the view and
 * starts the rise and the opening together. The end of the opening starts FadeOut, which hides the
 * node when it is done.
 */
#include "ui/dialogs/simple_noti.h"

#include "engine/canvas/canvas.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kStartY = 342;
constexpr float kEndY = 420;
// Opening, stay and fade take 0.2 + 2 + 1.5 = 3.7 seconds, so the 3.6-second rise spans nearly all
// of the toast's life.
constexpr float kRiseSeconds = 3.6f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kStaySeconds = 2;
constexpr float kFadeSeconds = 1.5f;

}  // namespace

DESCRIBE(SimpleNoti) {
    FIELDS(viewCanvasGroup, viewParentTr, simpleNotiText);
}

void SimpleNoti::Show(const std::string& value) {
    if (!instance) {
        Log::Error("Simple Noti instance null");
        return;
    }
    instance->Play(value);
}

void SimpleNoti::Play(const std::string& value) {
    viewParentTr->SetActive(true);
    // A toast still on screen has running tweens; left alive, its fade would dim and hide the new
    // text.
    Tween::KillAll(viewCanvasGroup);
    Tween::KillAll(viewParentTr);

    viewCanvasGroup->alpha = 1;
    viewParentTr->SetAnchoredPosition({0, kStartY});
    viewParentTr->SetScale({1, 0});
    simpleNotiText->SetText(value);

    Tween::AnchoredY(viewParentTr, kEndY, kRiseSeconds);
    Tween::ScaleY(viewParentTr, 1, kOpenSeconds).SetEase(Ease::OutBack).OnComplete([this] { FadeOut(); });
}

void SimpleNoti::FadeOut() {
    Tween::Fade(viewCanvasGroup, 0, kFadeSeconds).SetDelay(kStaySeconds).OnComplete([this] {
        viewParentTr->SetActive(false);
    });
}

}  // namespace asteron
