/*
 * Draws one stat row of the upgrade page from a HeroGrowth and runs the blinking that goes with
 * raising the stat. Apply pushes value, progress and price into the widgets and keeps in
 * isAffordable whether one more level can be bought; once that turns false, it also ends a running
 * blink. The blink is an endless routine that lights the row and flashes its back light, so it
 * lasts until StopUpgradeDirection ends it and restores the resting look. The arrows need no call
 * of their own: being shown starts their ripple.
 */
#include "heroes/upgrade/stat_row_view.h"

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "heroes/upgrade/hero_growth.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

constexpr Color kRestingValue = Color::Bytes(0, 255, 51);
constexpr Color kRestingBar = Color::Bytes(46, 222, 40);
// Both lights rest at alpha 0, so setting one of these colours shows nothing until FlashBackLight
// fades the alpha up.
constexpr Color kGreenLight = Color::Bytes(12, 226, 4, 0);
constexpr Color kRedLight = Color::Bytes(226, 9, 16, 0);
constexpr float kLightAlpha = 0.5f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.3f;
constexpr float kArrowDelay = 0.05f;

std::string ValueText(const CommonUtil::HeroRow& hero, E::StatType stat) {
    const bool isAmount = stat == E::StatType::hp || stat == E::StatType::attack;
    return isAmount ? ToString(CommonUtil::GetBaseStatBigInteger(hero, stat), "N0")
                    : Format("{0:N4}%", CommonUtil::GetBaseStat(hero, stat));
}

}  // namespace

/// Three arrows that ripple upward once, each time they are shown.
class UpgradeArrowTweener : public Component {
    COMPONENT(UpgradeArrowTweener, Component);

    void OnEnable() override {
        float delay = 0;
        // The delays run 0, 0.05 and 0.1 s, and each arrow fades in and out in 2 × 0.1 s, so the
        // last is done at 0.3 s, which is one kBlinkSeconds.
        for (const Ref<Image>& arrow : {arrow3, arrow2, arrow1}) {
            arrow->SetAlpha(0);
            Tween::Fade(arrow, 1, kFlashSeconds).SetLoops(2, LoopType::Yoyo).SetDelay(delay);
            delay += kArrowDelay;
        }
    }

    void OnDisable() override {
        for (const Ref<Image>& arrow : {arrow1, arrow2, arrow3}) {
            Tween::KillAll(arrow);
        }
    }

    Ref<Image> arrow1;
    Ref<Image> arrow2;
    Ref<Image> arrow3;
};

DESCRIBE(UpgradeArrowTweener) {
    FIELDS(arrow1, arrow2, arrow3);
}

DESCRIBE(StatRowView) {
    FIELDS(upgradeButtonObj, statValueText, statValueBackText, stepText, stepSlider, goldIconObj, costText,
           upgradeArrowObj, stepBarImage, stepBarBackLightObj, upgradeBackLightImage);
    PROPERTIES(index);
}

void StatRowView::Apply(const HeroGrowth& growth) {
    const std::string value = ValueText(growth.hero, HeroGrowth::StatTypeOf(index));
    statValueText->SetText(value);
    statValueBackText->SetText(value);

    const HeroGrowth::Stat& stat = growth.StatAt(index);
    const int steps = growth.StatLevelsPerLevel();
    stepText->SetText(Format("Lv.{0} <color=#62ABF3FF>/ MAX {1}</color>", stat.progress, steps));
    // Without the casts the integer division would give 0 for every stat that is not full.
    stepSlider->SetValue(static_cast<float>(stat.progress) / static_cast<float>(steps));

    // A full stat has a cost of 0, which any wallet covers, so fullness has to be tested by
    // itself.
    isAffordable = !stat.isFull && PlayerInfo()->gold >= stat.cost;
    goldIconObj->SetActive(!stat.isFull);
    costText->SetText(stat.isFull ? "MAX" : ExtensionContainer::ToShortString(stat.cost));
    costText->SetColor(stat.isFull || isAffordable ? ContentsColor::WHITE : ContentsColor::RED);
    if (!isAffordable && upgradeDirectionCoroutine.IsRunning()) {
        StopUpgradeDirection();
    }
}

void StatRowView::PlayUpgradeDirection() {
    StopUpgradeDirection();
    // The slider holds what the last Apply drew, and 1 means a full stat, which does not blink.
    if (stepSlider->Value() < 1) {
        upgradeDirectionCoroutine = StartRoutine(CoUpgradeDirection());
    }
}

void StatRowView::StopUpgradeDirection() {
    upgradeDirectionCoroutine.Stop();
    // The fade has to die before the colour is reset, or it would go on writing its alpha over the
    // resting one.
    Tween::KillAll(upgradeBackLightImage);
    upgradeBackLightImage->SetColor(kGreenLight);
    SetLit(false);
}

void StatRowView::FlashRefusal() {
    // Ending the blink first keeps its next green flash from painting over the red one.
    StopUpgradeDirection();
    FlashBackLight(kRedLight);
}

Routine StatRowView::CoUpgradeDirection() {
    while (true) {
        // This follows the SetLit(false) of the previous pass without a wait, so the row does not
        // stay dark between two blinks.
        SetLit(true);
        FlashBackLight(kGreenLight);
        co_await Seconds(kBlinkSeconds);
        SetLit(false);  // hiding the arrows for an instant restarts their ripple
    }
}

void StatRowView::SetLit(bool isLit) {
    statValueText->SetColor(isLit ? ContentsColor::WHITE : kRestingValue);
    statValueBackText->SetActive(isLit);
    stepBarImage->SetColor(isLit ? ContentsColor::WHITE : kRestingBar);
    stepBarImage->gradient.isOn = isLit;
    stepBarBackLightObj->SetActive(isLit);
    upgradeArrowObj->SetActive(isLit);
}

void StatRowView::FlashBackLight(Color color) {
    upgradeBackLightImage->SetColor(color);
    // Two yoyo loops go up to half alpha and back to 0 in 0.2 s, so one flash is over before the
    // next blink at 0.3 s.
    Tween::Fade(upgradeBackLightImage, kLightAlpha, kFlashSeconds).SetEase(Ease::OutCirc).SetLoops(2, LoopType::Yoyo);
}

}  // namespace asteron
