/*
 * Plays the growth result of a costume as a slot-machine reel, and shows it as a plain label
 * otherwise. `Apply` stores the costume and resets everything to the label; `OnGrowthDirection`
 * swaps the label for the reel and starts the spin. The spin ends only when `isStopDirection` is
 * set, and until then the panels carry random options. After that they all take the costume's own
 * option and the reel snaps into place.
 */
#include "items/costumes/costume_growth_reel.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr const char* kSpin = "CoGrowthDirection";
constexpr int kPanelCount = 5;
// Both the gap between panels and the length after which the reel wraps, so the two cannot drift
// apart.
constexpr float kPanelHeight = 64;
/// Canvas units in a fixed step, and what each step takes off them.
constexpr float kStartSpeed = 300;
// From 300 the reel comes to a standstill after 100 steps, and then waits there for the stop.
constexpr float kDeceleration = 3;
constexpr float kSnapSeconds = 0.4f;

}  // namespace

DESCRIBE(CostumeGrowthReel) {
    FIELDS(label_Growth, snapScroll, go_Prefab, go_Root, go_Effect, go_EffectRoot);
}

void CostumeGrowthReel::Apply(const CostumeState& shown) {
    costume = shown;
    ClearEffect();
    StopRoutine(kSpin);
    isPlayingDirection = false;
    isStopDirection = false;
    snapScroll->SetActive(false);
    label_Growth->SetActive(true);
    if (const auto option = costume.GrowthOption()) {
        label_Growth->SetText(GrowthText(*option));
    } else if (costume.pCostumeData && !costume.pCostumeData->growth_id.empty()) {
        label_Growth->SetText("성장 데이터가 존재하지 않습니다.");
    } else {
        label_Growth->SetText(ToText("text_change_slot_costume_please"));
    }
}

void CostumeGrowthReel::OnGrowthDirection() {
    snapScroll->SetActive(true);
    label_Growth->SetActive(false);
    for (int i = static_cast<int>(panels.size()); i < kPanelCount; ++i) {
        panels.push_back(go_Prefab.Instantiate<Text>(go_Root));
        // Five panels lie at -128, -64, 0, 64 and 128, so one is centred and the window stays
        // covered as the root moves.
        panels.back()->node->SetLocalY(kPanelHeight * static_cast<float>(i - kPanelCount / 2));
    }
    isPlayingDirection = true;
    isStopDirection = false;
    // Runs after the stop flag is cleared, or the panels would show the result before the spin.
    UpdateSnapItem();
    RestartRoutine(kSpin, CoGrowthDirection());
}

Routine CostumeGrowthReel::CoGrowthDirection() {
    // The snap of an earlier spin would pull the root against `MoveDown`.
    Tween::KillAll(go_Root);
    for (float speed = kStartSpeed; !isStopDirection;) {
        speed = std::max(0.f, speed - kDeceleration);
        MoveDown(speed);
        co_await NextFixedStep();
    }
    isPlayingDirection = false;
    UpdateSnapItem();
    // At -64 the panel that lies at 64 is exactly centred. `OutBack` overshoots a little before it
    // settles.
    Tween::LocalMoveY(go_Root, -kPanelHeight, kSnapSeconds).SetEase(Ease::OutBack);
    if (costume.HasTopGrowth()) {
        ClearEffect();
        go_EffectClone = go_Effect.Instantiate(go_EffectRoot);
    }
}

// The reel is endless: whenever a panel has passed, it steps back and the panels take new texts.
void CostumeGrowthReel::MoveDown(float distance) {
    const float y = go_Root->LocalPosition().y - distance;
    // Keeps the root between -64 and 0: from -10, a step of 297 gives -307, which wraps to -51.
    // The pattern repeats every 64, so the jump back does not show.
    go_Root->SetLocalY(std::fmod(y, kPanelHeight));
    if (y <= -kPanelHeight) {
        UpdateSnapItem();
    }
}

void CostumeGrowthReel::UpdateSnapItem() {
    const auto options = AllRows<CostumeGrowthProbData>();
    const auto result = isStopDirection ? costume.GrowthOption() : Row<CostumeGrowthProbData>();
    if (options.empty()) {
        return;
    }
    for (const Ref<Text>& panel : panels) {
        // Every panel gets the same result, so it does not matter which one stops in the centre.
        // Without a result each draws its own random option.
        panel->SetText(GrowthText(*(result ? result : Random::Pick(options))));
    }
    if (result) {
        label_Growth->SetText(GrowthText(*result));
    }
}

void CostumeGrowthReel::ClearEffect() {
    if (go_EffectClone) {
        go_EffectClone->Destroy();
    }
}

}  // namespace asteron
