/*
 * Browses the main stages by two numbers, the shown stage and wave, and redraws the popup from
 * them. Opening, the best-stage and bookmark buttons and each arrow step change those numbers and
 * then run Refresh. The shared account row supplies the furthest stage reached, the one being
 * played and the bookmark. Moving the fight is handed to MoveStage, while the bookmark is written
 * to the account only once the server has accepted it.
 */
#include "stage/select/stage_select_popup.h"

#include "base/format.h"
#include "base/prefs.h"
#include "base/strings.h"
#include "core/rules/display_texts.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "stage/select/move_stage.h"
#include "ui/atlas_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/ui_button.h"

namespace asteron {
namespace {

using CommonUtil::StageAndWave;
using CommonUtil::StageNumber;

/// A main stage's id is its number plus this; the ids from twice as much on belong to other modes.
constexpr int kBalanceValue = 100000;

// A held arrow makes about eight steps a second.
constexpr float kRepeatSeconds = 0.12f;
constexpr Color kStageNumberColor = Color::Bytes(72, 192, 237);
constexpr float kLockedStageAlpha = 0.2f;
// The bookmark hint shows while this pref reads 0; the first press of the bookmark button sets it
// to 1.
constexpr const char* kHintSeen = "isBookmarkTooltip";

/// Each arrow steps in a routine of its own, so that letting go of one leaves another that is still held.
const char* ArrowRoutine(bool isWave, int direction) {
    // These names are the keys by which a release finds its own press, so both handlers must pass
    // the same arguments.
    if (isWave) {
        return direction < 0 ? "CoPrevWaveClick" : "CoNextWaveClick";
    }
    return direction < 0 ? "CoPrevStageClick" : "CoNextStageClick";
}

Sprite RenewSprite(std::string_view name) {
    return AtlasContainer::GetSprite(E::AtlasType::RenewUI, name);
}

// Only the look changes: a gray arrow still takes presses, and StepStage and StepWave are what
// stop at the ends.
void ShowArrow(Image& arrow, bool isEnabled) {
    arrow.SetSprite(Sprite::Find(isEnabled ? "Theme/btn_blue" : "Theme/btn_gray"));
}

// The attribute string serves three times: as the end of the icon's name, as the key of the text
// and as the key of the colour.
void ShowAttribute(Image& icon, Text& text, const EnemyData& enemy, std::string_view suffix) {
    icon.SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + enemy.attribute));
    text.SetText(CommonUtil::GetTextRelicType(enemy.attribute).append(suffix));
    text.SetColor(CommonUtil::GetAttributeColor(enemy.attribute));
}

}  // namespace

DESCRIBE(StageSelectPopup) {
    FIELDS(stageLvText, bookmarkStageLvText, countryNameText, curStageLvtext, curWaveLvtext, normalAttributeText,
           bossAttributeText, normalAttributeIcon, bossAttributeIcon, leftBtnImg, rightBtnImg, waveLeftBtnImg,
           waveRightBtnImg, moveButtonImage, bookmarkIcon, button_Move, goLock, goWave, bookmarkTooltip);
    HANDLERS(OnPointerDownStageClick, OnPointerUpStageClick, OnPointerDownWaveClick, OnPointerUpWaveClick,
             OnBestStageClick, OnBookmarkStageClick, OnMoveStageClick, OnSetBookmarkStageClick);
}

void StageSelectPopup::Init() {
    OnEnter();
    // StageNumber undoes the offset: 100005 gives 5 and passes, while 200001 gives 100001 and is
    // left out.
    const auto isMainStage = [](const StageData& stage) { return StageNumber(stage.id) < kBalanceValue; };
    // The count doubles as the highest stage number, which holds as long as the main ids run from
    // 100001 without a gap.
    max_stage_lv = static_cast<int>(RowsWhere<StageData>(isMainStage).size());

    const Row<PlayerInfoData> account = PlayerInfo();
    // This line is filled once here; Refresh does not touch it.
    SetTextStageLv(StageNumber(account->playable_stage), account->playable_wave);
    bookmarkTooltip->SetActive(Prefs::GetInt(kHintSeen) == 0);
    // Comes after max_stage_lv is known, because Refresh colours the right arrow by it.
    Show(account->playing_stage, account->playing_wave);
}

// The inner format makes "12-3" of stage 12 and wave 3; the outer one sets that into the
// translated line.
StageSelectPopup& StageSelectPopup::SetTextStageLv(int stage, int wave) {
    stageLvText->SetText(Format(ToText("name_stage_001"), Format("{0}-{1}", stage, wave)));
    return *this;
}

// Takes both values as they are, without holding them to the limits that the arrows keep.
void StageSelectPopup::Show(const std::string& stageId, int wave) {
    curStageLv = StageNumber(stageId);
    curWaveLv = wave;
    Refresh();
}

void StageSelectPopup::Refresh() {
    // Goes first: the wave arrows below are compared with the max_wave_lv that it sets.
    RefreshWave();
    curStageLvtext->SetText(std::to_string(curStageLv));
    curWaveLvtext->SetText(StageAndWave(ShownStageId(), curWaveLv));
    ShowArrow(*leftBtnImg, curStageLv > 1);
    ShowArrow(*rightBtnImg, curStageLv < max_stage_lv);
    ShowArrow(*waveLeftBtnImg, curWaveLv > 1);
    ShowArrow(*waveRightBtnImg, curWaveLv < max_wave_lv);
    RefreshLock();
    RefreshDetails();
    RefreshBookmark();
}

// The furthest stage offers only the waves reached. With stage 7 and wave 3 as the furthest, stage
// 7 ends at wave 3 and stage 6 at its own max_wave. A stage id without a row keeps the former
// limit.
void StageSelectPopup::RefreshWave() {
    if (const auto stage = FindRow<StageData>(ShownStageId())) {
        max_wave_lv = stage->id == PlayerInfo()->playable_stage ? PlayerInfo()->playable_wave : stage->max_wave;
    }
}

void StageSelectPopup::RefreshLock() {
    const bool isLocked = IsShownStageLocked();
    goLock->SetActive(isLocked);
    goWave->SetActive(!isLocked);
    curStageLvtext->SetColor(kStageNumberColor.WithAlpha(isLocked ? kLockedStageAlpha : 1));
    button_Move->UpdateState(isLocked ? UIButton::State::DISENABLE : UIButton::State::ENABLE);
    moveButtonImage->SetSprite(RenewSprite(isLocked ? "btn_gray_alba" : "btn_green_upgrade"));
}

void StageSelectPopup::RefreshDetails() {
    const auto stage = FindRow<StageData>(ShownStageId());
    if (!stage) {
        return;
    }
    countryNameText->SetText(ToText(stage->name_stage));
    // The normal enemy must have a row, since it is dereferenced at once; the boss may be missing.
    ShowAttribute(*normalAttributeIcon, *normalAttributeText, *GetRow<EnemyData>(stage->enemy_id), "");
    if (const auto boss = FindRow<EnemyData>(stage->boss_id)) {
        ShowAttribute(*bossAttributeIcon, *bossAttributeText, *boss, " 보스");
    }
}

void StageSelectPopup::RefreshBookmark() {
    bookmarkStageLvText->SetText("즐겨찾기 스테이지 : " +
                                 StageAndWave(PlayerInfo()->book_mark_stage, PlayerInfo()->book_mark_wave));
    bookmarkIcon->SetSprite(RenewSprite(IsBookmarkShown() ? "icon_star_on" : "icon_star_off"));
}

void StageSelectPopup::OnPointerDownStageClick(int direction) {
    // Restarting under the arrow's key keeps one stepping loop per arrow.
    RestartRoutine(ArrowRoutine(false, direction), CoRepeatStep(&StageSelectPopup::StepStage, direction));
}

void StageSelectPopup::OnPointerUpStageClick(int direction) {
    StopRoutine(ArrowRoutine(false, direction));
}

void StageSelectPopup::OnPointerDownWaveClick(int direction) {
    RestartRoutine(ArrowRoutine(true, direction), CoRepeatStep(&StageSelectPopup::StepWave, direction));
}

void StageSelectPopup::OnPointerUpWaveClick(int direction) {
    StopRoutine(ArrowRoutine(true, direction));
}

// Steps at once and then after each pause, so a short tap still moves by one. The sound comes
// before the step is tried, so a press at the end clicks too. Held left from stage 3, it shows 2,
// then 1, and the third pass clicks and ends.
Routine StageSelectPopup::CoRepeatStep(bool (StageSelectPopup::*step)(int), int direction) {
    while (true) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        if (!(this->*step)(direction)) {
            co_return;
        }
        Refresh();
        co_await Seconds(kRepeatSeconds);
    }
}

bool StageSelectPopup::StepStage(int direction) {
    if (direction < 0 ? curStageLv <= 1 : curStageLv >= max_stage_lv) {
        return false;
    }
    curStageLv += direction;
    // Lands on the last wave open in the new stage. Refresh would set the limit too, but the wave
    // is chosen from it here, before that.
    if (FindRow<StageData>(ShownStageId())) {
        RefreshWave();
        curWaveLv = max_wave_lv;
    }
    return true;
}

// Stops at the stage's first and last open wave; it never crosses into the next stage.
bool StageSelectPopup::StepWave(int direction) {
    if (direction < 0 ? curWaveLv <= 1 : curWaveLv >= max_wave_lv) {
        return false;
    }
    curWaveLv += direction;
    return true;
}

void StageSelectPopup::OnBestStageClick() {
    Show(PlayerInfo()->playable_stage, PlayerInfo()->playable_wave);
}

void StageSelectPopup::OnBookmarkStageClick() {
    Show(PlayerInfo()->book_mark_stage, PlayerInfo()->book_mark_wave);
}

void StageSelectPopup::OnMoveStageClick() {
    // MoveStage would take the same stage and wave as a wish to start the fight over, so that case
    // is stopped here.
    const bool isBeingPlayed = ShownStageId() == PlayerInfo()->playing_stage && curWaveLv == PlayerInfo()->playing_wave;
    if (!isBeingPlayed && !IsShownStageLocked()) {
        SoundManager::PlaySFX(SFXType::ef_btn_go);
        // Passing the popup as the opener lets MoveStage close it on success; after a refusal it
        // stays open.
        MoveStage(ShownStageId(), curWaveLv, this);
    }
}

void StageSelectPopup::OnSetBookmarkStageClick() {
    // The hint is done with at the first press, even if the shown wave is already the bookmark.
    Prefs::SetInt(kHintSeen, 1);
    bookmarkTooltip->SetActive(false);
    if (!IsBookmarkShown()) {
        SoundManager::PlaySFX(SFXType::ef_btn_go);
        StartRoutine(CoBookmarkStage(ShownStageId(), curWaveLv));
    }
}

// Takes the id by value: the caller's string is a temporary that is gone once the routine
// suspends. The bookmark is thus the wave shown at the press, even if the player browses on
// meanwhile.
Routine StageSelectPopup::CoBookmarkStage(std::string stageId, int wave) {
    co_await WaitForNetwork();
    // The first handler holds no popup, so the account is updated even after closing; the redraw
    // is bound to the popup's life.
    NetConnection::NewRequest("set_book_mark_stage")
        .SetParams({{"stage", stageId}, {"wave", wave}})
        // A success is the bookmark: the answer carries nothing that it needs.
        .SetOnSucceedEvenBare([stageId, wave](const Response&) {
            PlayerInfo()->book_mark_stage = stageId;
            PlayerInfo()->book_mark_wave = wave;
        })
        .SetOnSucceed(WhileAlive(&StageSelectPopup::Refresh))
        .Call();
}

std::string StageSelectPopup::ShownStageId() const {
    // Stage 12 gives "100012".
    return std::to_string(curStageLv + kBalanceValue);
}

bool StageSelectPopup::IsShownStageLocked() const {
    // Compares stages only; the waves of the furthest stage are limited by RefreshWave.
    return curStageLv > StageNumber(PlayerInfo()->playable_stage);
}

bool StageSelectPopup::IsBookmarkShown() const {
    return ShownStageId() == PlayerInfo()->book_mark_stage && curWaveLv == PlayerInfo()->book_mark_wave;
}

}  // namespace asteron
