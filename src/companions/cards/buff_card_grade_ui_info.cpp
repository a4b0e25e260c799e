/*
 * Runs the button for one card of a hero and switches between its looks according to the card's
 * state. The selected grade lives in BuffCardManager, not in the button: a click stores it there
 * and then tells the listeners, and Refresh compares the card against it. Showing the card as
 * selected or clicking it also clears its mark as new.
 */
#include "companions/cards/buff_card_grade_ui_info.h"

#include <optional>

#include "companions/cards/buff_card_manager.h"
#include "companions/cards/upgrade_buff_card_tab_view.h"
#include "core/schema/rows/cards.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/contents_color.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kGainRise = 45;
constexpr float kGainSeconds = 3;

/// A group's grades are its letter once, twice and three times.
constexpr std::pair<std::string_view, Color> kGroupColors[] = {
    {"CCC", ContentsColor::BUFFCARD_WHITE},  {"BBB", ContentsColor::BUFFCARD_GREEN},
    {"AAA", ContentsColor::BUFFCARD_BLUE},   {"SSS", ContentsColor::BUFFCARD_RED},
    {"RRR", ContentsColor::BUFFCARD_PURPLE}, {"UUU", ContentsColor::BUFFCARD_ORANGE},
};

std::optional<Color> ColorOfGrade(std::string_view grade) {
    for (const auto& [group, color] : kGroupColors) {
        // A prefix test covers all three grades of a group: "CC" matches "CCC". The empty grade is
        // excluded because it is a prefix of every group and would get the first colour.
        if (!grade.empty() && group.starts_with(grade)) {
            return color;
        }
    }
    return std::nullopt;
}

void ShowGain(const Ref<Text>& label, int gain) {
    const Ref<Node> rising = label->node;
    label->SetText(Format("+{0}", gain));
    rising->SetActive(true);
    rising->SetLocalPosition({});
    // Ends a rise still under way, so that with two gains in quick succession the older one
    // neither moves the label nor hides it early.
    Tween::KillAll(rising);
    Tween::LocalMoveY(rising, kGainRise, kGainSeconds).OnComplete([rising] { rising->SetActive(false); });
}

}  // namespace

DESCRIBE(GradeButtonStateInfo) {
    FIELDS(gradeText);
    PROPERTIES(gradeButtonState);
}

void GradeButtonStateInfo::SetTextGrade(const BuffCardInfo& card) {
    const CharacterCardData& row = *card.charCardData;
    gradeText->SetText(row.grade);
    if (gradeButtonState == GradeButtonState::Normal) {
        const bool isFinished = card.IsOwned() && card.Level() == row.max_level;
        gradeText->SetColor(isFinished ? ColorOfGrade(row.grade).value_or(gradeText->GetColor())
                                       : ContentsColor::BUFFCARD_GRAY);
    }
}

DESCRIBE(BuffCardGradeUIInfo) {
    FIELDS(gradeButtonStateInfoList, noticeObj, increaseEnchantLevelText, combineGetCountText);
    HANDLERS(OnButtonClick);
}

void BuffCardGradeUIInfo::Init(const std::shared_ptr<BuffCardInfo>& card) {
    charBuffCardInfo = card;
    increaseEnchantLevelText->SetActive(false);
    combineGetCountText->SetActive(false);
    Refresh();
}

void BuffCardGradeUIInfo::Refresh() {
    if (!charBuffCardInfo) {
        return;
    }
    // Selection goes before ownership, so a selected card that is not owned shows Select and not
    // Lock. The mark as new is cleared before noticeObj reads it, which hides the dot in the same
    // pass.
    if (BuffCardManager::Instance().IsCashedGrade(*charBuffCardInfo)) {
        CheckNewNotice();
        SetActiveGradeButtonGroup(GradeButtonState::Select);
    } else {
        SetActiveGradeButtonGroup(charBuffCardInfo->IsOwned() ? GradeButtonState::Normal : GradeButtonState::Lock);
    }
    noticeObj->SetActive(charBuffCardInfo->IsExistNewBuffCard());
    for (const Ref<GradeButtonStateInfo>& look : gradeButtonStateInfoList) {
        look->SetTextGrade(*charBuffCardInfo);
    }
}

void BuffCardGradeUIInfo::SetActiveGradeButtonGroup(GradeButtonState state) {
    for (const Ref<GradeButtonStateInfo>& look : gradeButtonStateInfoList) {
        look->SetActive(look->gradeButtonState == state);
    }
}

void BuffCardGradeUIInfo::OnButtonClick() {
    if (!charBuffCardInfo) {
        return;
    }
    BuffCardManager& cards = BuffCardManager::Instance();
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    CheckNewNotice();
    // The choice has to be stored before the callbacks, since a button that refreshes in them asks
    // the manager which grade is selected. onChangedCardUIInfo must be set by then; an empty
    // std::function throws when called.
    cards.SetCashedGrade(*charBuffCardInfo);
    onChangedGradeUIInfoList();
    onChangedCardUIInfo(cards.GetCashedGrade(*charBuffCardInfo));
}

void BuffCardGradeUIInfo::CheckNewNotice() {
    if (!charBuffCardInfo->IsExistNewBuffCard()) {
        return;
    }
    // Cleared first, so that whatever reads the flag during RefreshNotices finds the card already
    // seen.
    charBuffCardInfo->SetIsExistNewBuffCard(false);
    UpgradeBuffCardTabView::RefreshNotices(charBuffCardInfo->HeroKey());
}

void BuffCardGradeUIInfo::MoveTweenIncreaseLevelByEnchant(int levels) {
    ShowGain(increaseEnchantLevelText, levels);
}

void BuffCardGradeUIInfo::MoveTweenGetCountByCombine(int copies) {
    ShowGain(combineGetCountText, copies);
}

}  // namespace asteron
