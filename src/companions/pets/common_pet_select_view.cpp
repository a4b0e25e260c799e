/*
 * Shows a pet as a selectable list entry, and offers helpers for its stars, model and effect text.
 * Init stores the pet and calls Refresh, which looks up the player's row for it and derives the
 * lock, level, stars and icon from whether that row exists. Refresh needs a pet, so Init has to
 * come first.
 */
#include "companions/pets/common_pet_select_view.h"

#include "base/format.h"
#include "battle/assets/pet_asset_container.h"
#include "core/rules/growth.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

DESCRIBE(CommonPetSelectView) {
    FIELDS(starObjList, petIconImage, lockBgObj, lockIconObj, selectObj, petLevelText);
    HANDLERS(OnSelectClick);
}

void CommonPetSelectView::Init(const Row<PetData>& pet, const std::string& curSelectPetId) {
    petData = pet;
    node->SetName(pet->prefab_name);
    Refresh(curSelectPetId);
    SetActive(true);
}

void CommonPetSelectView::Refresh(const std::string& curSelectPetId) {
    // Looked up at each refresh, so a newly gained pet unlocks without another Init.
    const Row<PlayerPetData> owned = FindRow<PlayerPetData>(petData->id);
    selectObj->SetActive(petData->id == curSelectPetId);
    lockIconObj->SetActive(!owned);
    lockBgObj->SetActive(!owned);
    petLevelText->SetText(owned ? Format("Lv.{0}", owned->TotalLevel()) : "");
    ShowPetStars(starObjList, owned ? owned->grade : 0);
    ShowIcon(static_cast<bool>(owned));
}

void CommonPetSelectView::ShowIcon(bool isOwned) {
    const Ref<Node> icon = petIconImage->node;
    petIconImage->SetAlpha(isOwned ? 1 : kLockedAlpha);
    petIconImage->SetSprite(PetAssetContainer::GetPetSprite(petData->id, petData->PetSpriteName()));
    icon->SetScale(petData->PetIconScaleValue());
    // Only x comes from the pet's data; y stays where the layout put it.
    icon->SetAnchoredPosition({petData->PetIconPosXValue(), icon->AnchoredPosition().y});
    // Comes after SetSprite because the native size is that of the current sprite.
    petIconImage->SetNativeSize();
}

void CommonPetSelectView::OnSelectClick() {
    if (onSelectAction) {
        onSelectAction();
    }
}

void ShowPetStars(const std::vector<Ref<Node>>& stars, int grade) {
    // With five marks and grade 3, marks 0 to 2 light up and 3 and 4 go dark. Grade 0 hides them
    // all, and a grade above the count lights them all.
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->SetActive(star < grade);
    }
}

void ShowPetModel(const Ref<Node>& root, const Row<PetData>& pet, float flyY, float bottomY) {
    // No pet is passed on as an empty id, which must yield no model, because the body reads pet
    // without a check.
    if (const Ref<Figure> model = ShowPetFigure(root, pet ? pet->id : "")) {
        model->node->SetScale(pet->PetUIScale());
        model->node->SetAnchoredPosition({0, pet->PetStateType() == E::PetStateType::Fly ? flyY : bottomY});
    }
}

std::string ParticipateEffectText(const PetData& pet, int grade) {
    // The effect name serves as a pattern, filled with the growth value for this grade.
    return Format(pet.ParticipateEffectName(),
                  CommonUtil::GetGrowthValuePer(pet.participate_base, pet.participate_growth, grade));
}

}  // namespace asteron
