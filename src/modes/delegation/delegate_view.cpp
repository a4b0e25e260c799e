/*
 * Draws the area markers of the delegation map and drives the shared info panel from the selected
 * one. A marker takes its seconds left from the popup, counts them down in its own routine, and
 * lets RefreshInfo choose between idle, away and finished. A click toggles the selection: it fills
 * the panel, closes the other bubbles, opens this one and then sets the panel's buttons.
 * delegateRemainTime is what the routine and RefreshInfo share, so it must be brought up to date
 * before RefreshInfo is called.
 */
#include "modes/delegation/delegate_view.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/rows.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "modes/delegation/delegate_info.h"
#include "modes/delegation/delegate_popup.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr Color kCyan = Color::Bytes(0, 255, 255);
constexpr float kPulseSeconds = 0.25f;
constexpr float kMarkFadeSeconds = 0.5f;
constexpr float kMarkTurnSeconds = 4;
constexpr float kBubbleOpenSeconds = 0.2f;
constexpr float kBubbleCloseSeconds = 0.15f;
constexpr float kTickSeconds = 1;
/// The room at the end of the bubble where its marker stands.
constexpr float kMarkerRoom = 104;
/// The collect button stands beside the direct-completion control while a team is away, and alone once it is back.
constexpr Vector2 kCompleteButtonPos{-160, -76};
constexpr Vector2 kCompleteButtonAlonePos{-290, -76};

}  // namespace

DESCRIBE(DelegateAreaUIInfo) {
    FIELDS(markBgImage, markImage);
}

DESCRIBE(DelegatingUIInfo) {
    FIELDS(delegatingCharImageList, bgImage);
}

DESCRIBE(DelegateBossUIInfo) {
    FIELDS(bossImage, attributeImage, bossNameText, bossLevelText, goBossBg, contentRect);
}

DESCRIBE(DelegateView) {
    FIELDS(delegateAreaUIInfo, delegateBossUIInfo, delegatingUIInfo, remainTimeText, canvasGroup);
    HANDLERS(OnDelegateInfoClick);
}

// Runs again whenever RefreshInfo finds the area idle, so the old tweens are killed first;
// otherwise endless turns would pile up. The fade runs on the image and the turn on its node,
// which is why both are killed. The alpha is cleared after the colour is set, so that the fade
// starts from nothing.
void DelegateAreaUIInfo::Init(Color color) {
    node->SetActive(true);
    markBgImage->node->SetRotation(0);
    markBgImage->SetColor(color);
    markImage->SetColor(color);
    Tween::KillAll(markBgImage);
    Tween::KillAll(markBgImage->node);
    markBgImage->SetAlpha(0);
    Tween::Fade(markBgImage, 1, kMarkFadeSeconds).SetEase(Ease::OutBounce);
    Tween::Rotate(markBgImage->node, -360, kMarkTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

// The turn loops forever and would otherwise outlive its target.
void DelegateAreaUIInfo::OnDestroy() {
    Tween::KillAll(markBgImage);
    Tween::KillAll(markBgImage->node);
}

// The faces are hidden first, so that a team of two after a team of three leaves no third face.
// Heroes beyond the number of face images are not shown.
void DelegatingUIInfo::Init(const std::vector<Row<PlayerCharacterData>>& heroes) {
    if (heroes.empty()) {
        return;
    }
    for (const Ref<Image>& face : delegatingCharImageList) {
        face->node->SetActive(false);
    }
    const size_t shown = std::min(heroes.size(), delegatingCharImageList.size());
    for (size_t i = 0; i < shown; ++i) {
        delegatingCharImageList[i]->SetSprite(CommonUtil::GetCircleIcon(CommonUtil::GetCharacterData(heroes[i])));
        delegatingCharImageList[i]->node->SetActive(true);
    }
    node->SetActive(true);
}

void DelegateBossUIInfo::Init(const Ref<DelegateView>& view) {
    delegateView = view;
    delegateData = view->delegateData;
    // The id must begin with a number, or std::stoi throws. Area "7" gives "007" and the sprite
    // "boss_profile_007".
    delegateId = Format("{0:D3}", std::stoi(delegateData->id));
    SetTweenScaleOn();
    bossImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, "boss_profile_" + delegateId));
    if (const Row<EnemyData>& boss = view->bossData) {
        attributeImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + boss->attribute));
        bossNameText->SetText(ToText(boss->name_text_id));
    }
    bossLevelText->SetText(view->GetBossLevelValue());
}

// Compares the bubble's centre with the canvas's: with the canvas centre at 960, a bubble at 1500
// is RIGHT and one at 400 is LEFT. A bubble exactly on the centre counts as RIGHT and TOP.
DelegateBossUIInfo::Pivot DelegateBossUIInfo::GetPivot() const {
    const Vector2 place = node->WorldRect().Center();
    const Ref<Canvas> canvas = node->GetComponentInParent<Canvas>();
    const Vector2 middle = canvas ? canvas->node->WorldRect().Center() : Vector2{};
    return {.x = place.x >= middle.x ? PivotX::RIGHT : PivotX::LEFT,
            .y = place.y >= middle.y ? PivotY::TOP : PivotY::BOTTOM};
}

Vector3 DelegateBossUIInfo::PlaceOf(Pivot pivot) {
    if (pivot.y == PivotY::TOP) {
        return pivot.x == PivotX::RIGHT ? Vector3{58, 20, 0} : Vector3{-16, 16, 0};
    }
    return pivot.x == PivotX::RIGHT ? Vector3{113, -20, 0} : Vector3{0, 0, 0};
}

// The body's pivot is the point it scales from, so a bubble at the top right grows from its top
// right corner towards the middle of the screen.
void DelegateBossUIInfo::SetTweenScaleOn() {
    const Pivot pivot = GetPivot();
    node->SetLocalPosition(PlaceOf(pivot));
    goBossBg->SetPivot({pivot.x == PivotX::RIGHT ? 1.0f : 0.0f, pivot.y == PivotY::TOP ? 1.0f : 0.0f});
    // The marker stands at the bubble's right end when it opens to the left, and at its left end otherwise.
    const float side = pivot.x == PivotX::RIGHT ? -1.0f : 1.0f;
    // Keeping 104 free at one end moves the content's centre by half of that: -52 when the bubble
    // opens to the left, 52 otherwise.
    contentRect->SetAnchoredPosition({side * kMarkerRoom / 2, 0});
    node->SetActive(true);
    // A closing tween still running would shrink the body against the opening one.
    Tween::KillAll(goBossBg);
    goBossBg->SetScale(0);
    Tween::Scale(goBossBg, 1, kBubbleOpenSeconds);
}

// The node stays active until the tween ends, so that the closing is seen.
void DelegateBossUIInfo::SetTweenScaleOff() {
    Tween::KillAll(goBossBg);
    goBossBg->SetScale(1);
    Tween::Scale(goBossBg, 0, kBubbleCloseSeconds).OnComplete([this] { node->SetActive(false); });
}

// The popup and the area row are set first because the refreshes read them, and the time comes
// before RefreshInfo, which chooses the state by it.
void DelegateView::Init(const Row<DelegateData>& data, const Ref<DelegatePopup>& popup) {
    delegatePopup = popup;
    delegateData = data;
    bossData = GetRow<EnemyData>(std::to_string(data->boss_id));
    node->SetName("Area" + data->id);
    node->SetLocalPosition({data->map_anchor_pos.x, data->map_anchor_pos.y, 0});
    canvasGroup->alpha = 1;
    node->SetActive(true);
    delegateBossUIInfo->node->SetActive(false);
    RefreshRemainTime();
    RefreshInfo();
    StartRoutine("CoRemainTime", CoRemainTime());
    const S::PlayerDelegateStruct* record = delegatePopup->playerDelegateDic->Find(AreaId());
    // Written after the routine is started, because the routine puts "00:00:00" in the timer when
    // no time is left.
    if (delegatePopup->GetDelegateRemainTime(AreaId()) == 0 && record != nullptr && Delegation::IsStarted(*record)) {
        remainTimeText->SetText(ToText("name_complete"));
    }
}

const std::string& DelegateView::AreaId() const {
    return delegateData->id;
}

void DelegateView::Refresh() {
    RefreshRemainTime();
    RefreshInfo();
}

void DelegateView::RefreshRemainTime() {
    delegateRemainTime = delegatePopup->GetDelegateRemainTime(AreaId());
    SetTextRemainTime(delegateRemainTime);
}

// Heroes point to the record's id, not to the area's. Those with an empty id are at home and are
// left out, even if the record's own id were empty.
std::vector<Row<PlayerCharacterData>> DelegateView::HeroesAway() const {
    const S::PlayerDelegateStruct* record = delegatePopup->playerDelegateDic->Find(AreaId());
    if (record == nullptr) {
        return {};
    }
    const std::string recordId = record->id;
    return RowsWhere<PlayerCharacterData>([&](const PlayerCharacterData& hero) {
        return !hero.join_delegate_id.empty() && hero.join_delegate_id == recordId;
    });
}

// An area counts as away when its record is started or heroes still point to it. One second or
// more left shows the timer; less shows the pulsing completion text and the collect button. An
// idle area gets the start and preset buttons. A started record without heroes leaves both marks
// hidden and the buttons as they were. The pulse is killed first, since it loops forever and would
// go on tinting the timer.
void DelegateView::RefreshInfo() {
    tweener.Kill();
    remainTimeText->SetColor(ContentsColor::RED);
    delegatingUIInfo->node->SetActive(false);
    delegateAreaUIInfo->node->SetActive(false);

    const std::vector<Row<PlayerCharacterData>> heroesAway = HeroesAway();
    const S::PlayerDelegateStruct* record = delegatePopup->playerDelegateDic->Find(AreaId());
    const Ref<DelegateInfo> panel = delegatePopup->curDelegateInfo();
    if ((record != nullptr && Delegation::IsStarted(*record)) || !heroesAway.empty()) {
        if (heroesAway.empty()) {
            return;
        }
        delegatingUIInfo->Init(heroesAway);
        if (delegateRemainTime >= 1) {
            if (panel) {
                panel->SetActiveDirectDelegateButton(delegatePopup->RemainDirectDelegateCount() > 0);
            }
            SettingDelegateInfos(kCyan, true, false, false, false, kCompleteButtonPos, {});
        } else {
            if (panel) {
                panel->SetActiveDirectDelegateButton(false);
            }
            SettingDelegateInfos(kCyan, true, false, true, false, kCompleteButtonAlonePos, ToText("name_complete"));
            tweener = Tween::Tint(remainTimeText, ContentsColor::WHITE, kPulseSeconds).SetLoops(Tween::kForever);
        }
        return;
    }
    delegateAreaUIInfo->Init(ContentsColor::RED);
    if (panel) {
        panel->SetActiveDirectDelegateButton(false);
    }
    SettingDelegateInfos(ContentsColor::RED, false, true, false, true, kCompleteButtonPos, {});
}

// The panel is one for the whole map, so the last marker to call this decides its buttons. Without
// a panel the marker's own timer is left unchanged too.
void DelegateView::SettingDelegateInfos(Color color, bool isTimerShown, bool isStartShown, bool isCompleteShown,
                                        bool isAutoPresetShown, Vector2 completePosition, const std::string& text) {
    const Ref<DelegateInfo> panel = delegatePopup->curDelegateInfo();
    if (!panel) {
        return;
    }
    if (!text.empty()) {
        remainTimeText->SetText(text);
    }
    remainTimeText->SetColor(color);
    remainTimeText->node->SetActive(isTimerShown);
    if (const Ref<Node> start = panel->infoDelegateBtnObj()) {
        start->SetActive(isStartShown);
    }
    if (const Ref<Node> complete = panel->infoCompleteBtnObj()) {
        complete->SetActive(isCompleteShown);
    }
    if (const Ref<Node> autoPreset = panel->infoAutoPresetBtnObj()) {
        autoPreset->SetActive(isAutoPresetShown);
    }
    panel->SetPosCompleteButton(completePosition);
}

void DelegateView::SetTextRemainTime(int seconds) {
    remainTimeText->SetText(seconds < 1 ? ToText("name_complete") : Delegation::ClockText(seconds));
}

std::string DelegateView::GetBossLevelValue() const {
    // An area that the answer gave no wave is on its first, as the panel shows it.
    const S::PlayerDelegateWaveStruct* wave = delegatePopup->playerDelegateWaveDic.Find(AreaId());
    return Delegation::BossLevelText(Delegation::BossLevel(*delegateData, wave != nullptr ? wave->wave : 1));
}

void DelegateView::SetActiveBossUIInfo(bool isShown) {
    delegateBossUIInfo->node->SetActive(isShown);
    isActive = isShown;
}

// isActive tells opening from closing. The bubbles are cleared before this one is marked open,
// because the clearing includes this marker. RefreshInfo follows panel->Init, so the buttons end
// up in this area's state.
void DelegateView::OnDelegateInfoClick() {
    if (!delegatePopup->IsFirstOpen()) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
    }
    const Ref<DelegateInfo> panel = delegatePopup->curDelegateInfo();
    if (isActive) {
        isActive = false;
        panel->SetMoveTweenOff();
        delegateBossUIInfo->SetTweenScaleOff();
        return;
    }
    panel->Init(this);
    delegatePopup->SetClearDelegateInfo();
    SetActiveBossUIInfo(true);
    delegateBossUIInfo->Init(this);
    RefreshInfo();
    // The last sibling is drawn on top, so the open bubble covers the neighbouring markers.
    node->SetAsLastSibling();
}

// Waits while there is no time left, so an idle marker begins to count once RefreshRemainTime sets
// a positive value. The count is read from the field on each turn, so a refresh in between
// corrects it. From 2, the ticks give 1 and then 0, where the text turns to the completion text.
Routine DelegateView::CoRemainTime() {
    if (delegateRemainTime <= 0) {
        remainTimeText->SetText("00:00:00");
    }
    co_await Until([this] { return delegateRemainTime > 0; });
    while (delegateRemainTime >= 1) {
        co_await RealSeconds(kTickSeconds);
        --delegateRemainTime;
        SetTextRemainTime(delegateRemainTime);
        const Ref<DelegateInfo> panel = delegatePopup->curDelegateInfo();
        // The panel may be showing another area, whose time must not be overwritten by this
        // marker's.
        if (panel && panel->delegateView == Ref<DelegateView>(this)) {
            panel->SetTextDelegateTime(delegateRemainTime);
            if (delegateRemainTime < 1) {
                RefreshInfo();
                co_return;
            }
        }
    }
}

// Both the pulse and the routine work on this marker's fields and must end with it.
void DelegateView::OnDestroy() {
    tweener.Kill();
    StopRoutine("CoRemainTime");
}

}  // namespace asteron
