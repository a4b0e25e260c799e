/*
 * Animates a banner with two endless routines, one throwing a strip to random places and one
 * cycling the frames of the text. Init shows the banner and starts both.
 */
#include "battle/fever/fever_ui_info.h"

#include "base/random.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kStripMinX = -4000;
constexpr float kStripSeconds = 0.07f;
constexpr float kTextFrameSeconds = 0.2f;

}  // namespace

DESCRIBE(FeverUIInfo) {
    FIELDS(textImage, tweenSpriteTr);
    PROPERTIES(textSpriteFolder);
}

void FeverUIInfo::Init() {
    SetActive(true);
    RestartRoutine("CoMoveTween", CoMoveTween());
    RestartRoutine("CoTextAnimation", CoTextAnimation());
}

Routine FeverUIInfo::CoMoveTween() {
    while (true) {
        // A jump without easing, about 14 a second, to an x between -4000 and 0.
        tweenSpriteTr->SetAnchoredPosition({Random::Range(kStripMinX, 0.0f), 0});
        co_await Seconds(kStripSeconds);
    }
}

Routine FeverUIInfo::CoTextAnimation() {
    const std::vector<Sprite> textSpriteList = Sprite::List(textSpriteFolder);
    // An empty folder has to end the routine: the inner loop would never await, and the outer one
    // would spin for ever.
    while (!textSpriteList.empty()) {
        for (const Sprite frame : textSpriteList) {
            textImage->SetSprite(frame);
            co_await Seconds(kTextFrameSeconds);
        }
    }
}

}  // namespace asteron
