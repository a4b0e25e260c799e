/*
 * Lets the player spend marbles on one track of a pet. PetMarbleButtonInfo shows how many marbles
 * of the track's grade are held and, when tapped, checks the stock and the level before it opens
 * UsePetMarbleInfo. That dialog turns the slider's value into useCount, redraws its text from it,
 * and hands the count to the action the button has set, which starts the request.
 */
#include "companions/pets/pet_marble_views.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "companions/pets/pet_requests.h"
#include "companions/pets/pet_stat_line.h"
#include "core/rules/small_helpers.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"

namespace asteron {

DESCRIBE(UsePetMarbleInfo) {
    FIELDS(marbleCountSlider, useMarbleCountText);
    HANDLERS(OnValueChangedUseCount, OnUseMarbleClick, OnCloseClick);
}

void UsePetMarbleInfo::Init(int heldCount, E::PetPieceGradeType grade, const std::string& petDataId) {
    const PetStatLine line(petDataId, static_cast<int>(grade));
    // One marble stands for one level, so the count also stops at the levels left: 10 held at
    // level 47 of 50 gives min(10, 3) = 3.
    const int most = std::min(heldCount, line.petData->stat_max_level - line.Level());
    petPieceGradeType = grade;
    marbleCountSlider->SetMaxValue(static_cast<float>(most));
    marbleCountSlider->SetValue(marbleCountSlider->MaxValue());
    useCount = most;
    Refresh();
    SetActive(true);
}

void UsePetMarbleInfo::Refresh() {
    useMarbleCountText->SetText(Format("{0} 구슬 사용 : <color=green>{1}개</color>", petPieceGradeType, useCount));
}

void UsePetMarbleInfo::OnValueChangedUseCount() {
    useCount = ExtensionContainer::ToInt(marbleCountSlider->Value());
    Refresh();
}

void UsePetMarbleInfo::OnUseMarbleClick() {
    // A count of zero ends here with a notice, so the action receives at least 1.
    if (useCount < 1) {
        SimpleNoti::Show("사용 할 개수를 확인해주세요");
    } else if (onActionUseMarble) {
        onActionUseMarble(useCount);
    }
}

DESCRIBE(PetMarbleButtonInfo) {
    FIELDS(marbleIconImage, marbleCountText);
    HANDLERS(OnMarbleButtonClick);
}

void PetMarbleButtonInfo::Init(int statIndex, const std::string& shownPetId,
                               const Ref<UsePetMarbleInfo>& marbleDialog) {
    dialog = marbleDialog;
    Refresh(statIndex, shownPetId);
}

void PetMarbleButtonInfo::Refresh(int statIndex, const std::string& shownPetId) {
    pieceId = statIndex;
    petId = shownPetId;
    // The range check relies on the enum's order. A track outside S to U hides the button and
    // returns before the icon and count are looked up.
    if (Grade() < E::PetPieceGradeType::S || Grade() > E::PetPieceGradeType::U) {
        return SetActive(false);
    }
    marbleIconImage->SetSprite(CommonUtil::GetSprite(ToLower(Format("pet_marble_{0}", Grade())), E::AtlasType::PetUI));
    marbleCountText->SetText(std::to_string(HeldCount()));
}

int PetMarbleButtonInfo::HeldCount() const {
    const auto stack = FindRow<PlayerPetMarbleData>(ToLower(Format("{0}_marble", Grade())));
    return stack ? stack->count : 0;
}

void PetMarbleButtonInfo::OnMarbleButtonClick() {
    if (HeldCount() < 1) {
        return SimpleNoti::Show("구슬이 부족합니다.");
    }
    // Without this check a track at its top level would open the dialog with a maximum of 0.
    if (PetStatLine(petId, pieceId).IsMaxLevel()) {
        return SimpleNoti::Show("최고 레벨 입니다.");
    }
    dialog->Init(HeldCount(), Grade(), petId);
    dialog->SetActionUseMarble(
        WhileAlive([this](int count) { StartRoutine(PetRequests::CoUseMarble(petId, pieceId, count)); }));
}

}  // namespace asteron
