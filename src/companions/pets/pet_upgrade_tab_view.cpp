/*
 * Fills and drives the pet tab: a strip of selectable pets, the growth rows of the chosen one, and
 * its texts, stars and model. The selected id is the state they share. Init settles it while it
 * builds the strip, hands it to the growth rows, and then calls Refresh, which redraws the tab
 * from the stored rows. A tap on another pet in the strip leads back into Refresh. The buy handler
 * reads the row and id that Refresh stored, so a Refresh has to come before it.
 */
#include "companions/pets/pet_upgrade_tab_view.h"

#include "base/format.h"
#include "base/ordered_map.h"
#include "base/strings.h"
#include "companions/pets/common_pet_select_view.h"
#include "companions/pets/pet_marble_views.h"
#include "companions/pets/pet_piece_upgrade_view.h"
#include "companions/pets/pet_requests.h"
#include "core/rules/pet_bonuses.h"
#include "core/schema/records/items.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/odds/common_prob_popup.h"
#include "ui/popups/popup_container.h"
#include "ui/tooltips/pop_bubble.h"

namespace asteron {
namespace {

constexpr float kFlyModelY = -54;
constexpr float kBottomModelY = -100;

/// The contents of the stage pet's presents, by the key of their box.
OrderedMap<std::string, std::vector<S::RandomBoxItemStruct>> PresentBoxes() {
    OrderedMap<std::string, std::vector<S::RandomBoxItemStruct>> boxes;
    for (const Row<RandomBoxProbData>& line : AllRows<RandomBoxProbData>()) {
        // The fragment may stand anywhere in the key, so each key that holds it becomes a box of
        // its own and the other lines of the table are passed over.
        if (Contains(line->key, "random_stage_pet_box_")) {
            // The first line of a key creates its empty box and later ones append to it, so a box
            // keeps its lines in the order in which the table gives them.
            boxes[line->key].push_back(
                {line->priority, line->reward_type, line->reward_value, line->reward_amount, line->prob});
        }
    }
    return boxes;
}

}  // namespace

DESCRIBE(PetUpgradeTabView) {
    FIELDS(pieceUpgradeViewList, starObjList, petLockStateObj, toolTipObj, petPresentRateButtonObj, usePetMarbleInfo);
    FIELDS(buyNeedDiaText, petNameText, petLevelText, ownEffectText);
    FIELDS(participateNameText, participateEffectText, nextParticipateEffectText);
    FIELDS(petSpineRootTr, petSelectViewRootTr, commonPetSelectView);
    HANDLERS(OnPetBuyClick, OnToolTipClick, OnToolTipClose, OnPresentRateClick);
}

// The strip comes first because it chooses the pet; the growth rows and Refresh would otherwise
// get an empty id.
void PetUpgradeTabView::Init() {
    InitBottomPetViewList();
    InitPieceUpgradeView();
    usePetMarbleInfo->SetActive(false);
    Refresh(curSelectPetId);
}

void PetUpgradeTabView::InitBottomPetViewList() {
    for (const Row<PetData>& pet : AllRows<PetData>()) {
        // Only an empty id is replaced, so the first row of the table is chosen and the rows after
        // it leave the choice alone.
        if (curSelectPetId.empty()) {
            curSelectPetId = pet->id;
        }
        const auto cell = commonPetSelectView.Instantiate<CommonPetSelectView>(petSelectViewRootTr);
        cell->Init(pet, curSelectPetId);
        // The row handle is captured by copy because the loop's reference is gone by the time of a
        // tap. A tap on the pet already shown does nothing, which spares a full redraw.
        cell->onSelectAction = WhileAlive([this, pet] {
            if (pet->id != curSelectPetId) {
                Refresh(pet->id);
            }
        });
        selectViewList.push_back(cell);
    }
}

void PetUpgradeTabView::InitPieceUpgradeView() {
    for (int index = 0; index < std::ssize(pieceUpgradeViewList); ++index) {
        // The position in the list is the track number, so the order of the views in the layout
        // decides which track each one serves. All of them are given the same marble info object.
        pieceUpgradeViewList[index]->Init(curSelectPetId, index, usePetMarbleInfo);
    }
}

void PetUpgradeTabView::Refresh(const std::string& petId) {
    // Init passes this very member as the argument, so this can be an assignment to itself, which
    // std::string allows. The helpers below read the member and petData, so both are set before
    // they run.
    curSelectPetId = petId;
    petData = GetRow<PetData>(petId);
    // FindRow gives none for a pet that is not owned. The lock then shows, and the level and the
    // stars fall back to 0.
    const Row<PlayerPetData> owned = FindRow<PlayerPetData>(petId);

    RefreshBottomPetView();
    RefreshPieceUpgradeView();
    petLockStateObj->SetActive(!owned);
    petPresentRateButtonObj->SetActive(petData->PetType() == E::PetType::Fungoid);
    buyNeedDiaText->SetText(ToString(petData->unlock_need_dia, "N0"));
    petNameText->SetText(petData->Name());
    petLevelText->SetText(Format("Lv.{0}", owned ? owned->TotalLevel() : 0));
    ShowEffects(owned);
    ShowPetStars(starObjList, owned ? owned->grade : 0);
    ShowPetModel(petSpineRootTr, petData, kFlyModelY, kBottomModelY);
}

// Needs petData of the same pet, which Refresh has loaded by then. A pet that is not owned shows
// grade 0 and, as the next, grade 1; one of grade 2 shows 2 and 3. At the highest grade the next
// line is a fixed text, so no effect is asked for beyond the last grade.
void PetUpgradeTabView::ShowEffects(const Row<PlayerPetData>& owned) {
    const int grade = owned ? owned->grade : 0;
    ownEffectText->SetText(Format("{0} {1}% 증가", petData->OwnEffectName(), CommonUtil::GetPetHoldBonus(petData->id)));
    participateNameText->SetText(Format("{0}성 출전 효과", grade));
    participateEffectText->SetText(ParticipateEffectText(*petData, grade));
    nextParticipateEffectText->SetText(
        owned && owned->IsMaxGrade()
            ? ">> MAX"
            : Format(">> <size=27>{0}성</size> {1}", grade + 1, ParticipateEffectText(*petData, grade + 1)));
}

void PetUpgradeTabView::RefreshBottomPetView() {
    for (const Ref<CommonPetSelectView>& cell : selectViewList) {
        cell->Refresh(curSelectPetId);
    }
}

void PetUpgradeTabView::RefreshPieceUpgradeView() {
    for (const Ref<PetPieceUpgradeView>& row : pieceUpgradeViewList) {
        row->Refresh(curSelectPetId);
    }
}

void PetUpgradeTabView::OnPetBuyClick() {
    // A pet that costs too much ends here with a notice, and no request is sent.
    if (!petData->IsEnoughDiaByUnLock()) {
        return SimpleNoti::Show("재화가 부족합니다");
    }
    StartRoutine(PetRequests::CoBuyPet(curSelectPetId));
}

void PetUpgradeTabView::OnToolTipClick() {
    PopBubble::Toggle(toolTipObj);
}

void PetUpgradeTabView::OnToolTipClose() {
    PopBubble::Close(toolTipObj);
}

void PetUpgradeTabView::OnPresentRateClick() {
    PopupContainer::CreatePopup<CommonProbPopup>()->Init(PresentBoxes());
}

}  // namespace asteron
