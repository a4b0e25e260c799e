/*
 * Shows a die as a still face, or as a tumble that ends on that face. The caller sets `isPlay`
 * before `Init`, which then starts the routine or goes straight to `ShowFace`. Both ways end in
 * `ShowFace`, which clears the mark, so a later `Init` draws the die without tumbling again.
 */
#include "items/badges/costume_badge_dice.h"

#include "engine/animation/particle_system.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"

namespace asteron {
namespace {

constexpr const char* kTumble = "CoPlayAnimation";

void ShowOnly(const std::vector<Ref<Node>>& pictures, int index) {
    for (int i = 0; i < std::ssize(pictures); ++i) {
        pictures[i]->SetActive(i == index);
    }
}

}  // namespace

DESCRIBE(CostumeBadgeDice) {
    FIELDS(goAnimRoot, goAnimArray, goDiceRoot, goDiceArray, goEffectRoot, goEffect);
    PROPERTIES(time, loop_origin);
}

// Without a board every value is 0, so nothing tumbles then.
void CostumeBadgeDice::Init(int value) {
    // A tumble still running would end by drawing its older value over the new face.
    StopRoutine(kTumble);
    if (isPlay && value > 0) {
        StartRoutine(kTumble, CoPlayAnimation(value));
    } else {
        ShowFace(value);
    }
}

Routine CostumeBadgeDice::CoPlayAnimation(int value) {
    goDiceRoot->SetActive(false);
    goAnimRoot->SetActive(true);
    // With the default 2 passes of 0.01 seconds a frame, ten frames would take about 0.2 seconds.
    for (int loop = loop_origin; loop > 0; --loop) {
        for (int frame = 0; frame < std::ssize(goAnimArray); ++frame) {
            ShowOnly(goAnimArray, frame);
            co_await RealSeconds(time);
        }
    }
    PlayTintedEffect(goEffect, goEffectRoot, ContentsColor::RED);
    ShowFace(value);
}

void CostumeBadgeDice::ShowFace(int value) {
    isPlay = false;
    goAnimRoot->SetActive(false);
    goDiceRoot->SetActive(true);
    // The value is itself the index, so the picture for "not rolled yet" has to be first in
    // `goDiceArray`.
    ShowOnly(goDiceArray, value);
}

void PlayTintedEffect(const Prefab& effect, const Ref<Node>& parent, Color color) {
    for (const auto& particles : effect.Instantiate(parent)->GetComponentsInChildren<ParticleSystem>()) {
        particles->SetColor(color);
    }
}

}  // namespace asteron
