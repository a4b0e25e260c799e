/*
 * Lets the player choose which owned pet joins each mode. PetPresetTabView builds one cell per
 * mode and one per pet, and holds the selected mode in curSelectPresetId. A tap on a mode selects
 * it; a tap on an owned pet then makes the selected cell send the change. The answer is stored,
 * the cell redraws and drops the selection, and the running game is told of the new pet.
 */
#include "companions/pets/pet_preset_tab_view.h"

#include <algorithm>
#include <utility>

#include "app/hud/game_scene_ui.h"
#include "base/format.h"
#include "base/strings.h"
#include "companions/pets/common_pet_select_view.h"
#include "companions/pets/pet_manager.h"
#include "core/rules/pet_bonuses.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_service.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

constexpr float kFlyModelY = 30;
constexpr float kBottomModelY = -30;

void OnPresetChanged(E::PetPresetType type, const Ref<PetPresetButtonView>& cell, const Json& preset) {
    if (!preset.IsObject()) {
        return;
    }
    // The row is stored before anything redraws, because the cell looks up its pet again in
    // Refresh. The cell may be gone by then, while the stored preset and the game still have to
    // follow.
    NetDataService::Instance().SetData<PlayerPetPresetData>(preset);
    if (cell) {
        cell->Refresh();
    }
    SimpleNoti::Show("프리셋 교체 성공 !");
    if (PetManager::instance) {
        PetManager::instance->InitPet(type);
    }
    if (const Ref<GameSceneUI> hud = GameSceneUI::Instance()) {
        // The change may have added or removed the pet that gives the present box, so the HUD's
        // toggle is worked out again: a level above 0 turns it on.
        const float presentLevel = CommonUtil::GetPetParticipateValue("Stage_Random_Box", E::PetPresetType::Stage);
        hud->SetMainQuestToggleState(presentLevel > 0);
    }
}

}  // namespace

DESCRIBE(PetPresetTabView) {
    FIELDS(petSelectViewRootTr, presetButtonViewRootTr, commonPetSelectView, petPresetButtonView);
}

void PetPresetTabView::Init() {
    InitPresetButtonView();
    InitBottomPetViewList();
    Refresh();
}

void PetPresetTabView::InitPresetButtonView() {
    // None must stay the last value of the enum, since it serves as the count. Story gets no cell,
    // so a cell's place in the list can differ from its preset value.
    for (int index = 0; index < static_cast<int>(E::PetPresetType::None); ++index) {
        if (index == static_cast<int>(E::PetPresetType::Story)) {
            continue;
        }
        const auto cell = petPresetButtonView.Instantiate<PetPresetButtonView>(presetButtonViewRootTr);
        cell->Init(index, this);
        cell->onSelectAction = WhileAlive([this, index] { OnPresetSelected(index); });
        presetButtonViewList.push_back(cell);
    }
}

void PetPresetTabView::InitBottomPetViewList() {
    for (const Row<PetData>& pet : AllRows<PetData>()) {
        const auto cell = commonPetSelectView.Instantiate<CommonPetSelectView>(petSelectViewRootTr);
        cell->Init(pet, "");
        cell->onSelectAction = WhileAlive([this, pet] { OnPetSelected(pet->id); });
        selectViewList.push_back(cell);
    }
}

void PetPresetTabView::Refresh() {
    for (const Ref<PetPresetButtonView>& cell : presetButtonViewList) {
        cell->Refresh();
    }
    for (const Ref<CommonPetSelectView>& cell : selectViewList) {
        cell->Refresh("");
    }
}

void PetPresetTabView::OnPresetSelected(int presetId) {
    // A second tap on the selected mode changes nothing and spares the redraw.
    if (!IsSelect(presetId)) {
        curSelectPresetId = presetId;
        Refresh();
    }
}

void PetPresetTabView::OnPetSelected(const std::string& petId) {
    const Row<PlayerPetData> owned = FindRow<PlayerPetData>(petId);
    const Ref<PetPresetButtonView> cell = SelectedPresetButtonView();
    // A pet the player does not own, or a tap with no mode selected, is ignored without a notice.
    if (owned && cell) {
        // Set before the request goes out, so that the cell's next refresh, normally the one after
        // the answer, clears the selection.
        cell->onResetSelectPresetIdAction = WhileAlive([this] { curSelectPresetId = kNoPreset; });
        cell->OnSetPresetClick(owned->id);
    }
}

Ref<PetPresetButtonView> PetPresetTabView::SelectedPresetButtonView() const {
    // Searched by presetIndex and not by position, because the skipped Story shifts the cells
    // after it.
    const auto found =
        std::ranges::find_if(presetButtonViewList, [this](const auto& cell) { return IsSelect(cell->presetIndex); });
    return found != presetButtonViewList.end() ? *found : nullptr;
}

DESCRIBE(PetPresetButtonView) {
    FIELDS(starObjList, selectObj, activeGroupObj, deActiveGroupObj, bgImage, petSpineRootTr);
    FIELDS(presetNameText, petNameText, petLevelText, participateEffectText);
    HANDLERS(OnSelectClick);
}

void PetPresetButtonView::Init(int index, const Ref<PetPresetTabView>& tab) {
    presetIndex = index;
    // Refresh asks the tab whether this cell is selected, so the tab has to be set first.
    petPresetTabView = tab;
    node->SetName(Format("{0}Preset", PresetType()));
    Refresh();
    SetActive(true);
}

void PetPresetButtonView::Refresh() {
    const Row<PlayerPetData> owned = FindPresetPet(PresetType());
    const Row<PetData> pet = owned ? FindRow<PetData>(owned->pet_id) : nullptr;
    // The exchange empties the field before the action runs, so it cannot run twice. It must come
    // before IsSelect is asked below, or the cell would still be drawn as selected after its pet
    // was set.
    if (const Action reset = std::exchange(onResetSelectPresetIdAction, {})) {
        reset();
    }

    activeGroupObj->SetActive(static_cast<bool>(owned));
    deActiveGroupObj->SetActive(!owned);
    // A mode without a pet shows level 0, no name or effect, and zero stars.
    petLevelText->SetText(Format("Lv.{0}", owned ? owned->TotalLevel() : 0));
    petNameText->SetText(pet ? pet->Name() : "");
    participateEffectText->SetText(pet ? ParticipateEffectText(*pet, owned->grade) : "");
    presetNameText->SetText(PresetName());

    const bool isSelected = petPresetTabView->IsSelect(presetIndex);
    selectObj->SetActive(isSelected);
    bgImage->SetSprite(CommonUtil::GetSprite(isSelected ? "contents_bg_light" : "contents_bg", E::AtlasType::PetUI));
    ShowPetStars(starObjList, owned ? owned->grade : 0);
    ShowPetModel(petSpineRootTr, pet, kFlyModelY, kBottomModelY);
}

std::string PetPresetButtonView::PresetName() const {
    return ToText(ToLower(Format("name_pet_preset_{0}", PresetType())));
}

void PetPresetButtonView::OnSelectClick() {
    if (onSelectAction) {
        onSelectAction();
    }
}

void PetPresetButtonView::OnSetPresetClick(const std::string& serverPetId) {
    if (petPresetTabView->IsSelect(presetIndex)) {
        StartRoutine(CoSetPreset(serverPetId));
    }
}

// The id is taken by value, so the coroutine keeps its own copy while it waits. The answer's
// handler holds the cell in a Ref and copies the type, so it never reads this.
Routine PetPresetButtonView::CoSetPreset(std::string serverPetId) {
    co_await NetConnection::NewRequest("set_player_pet_preset")
        .SetParams({{"num", presetIndex}, {"pet_id", serverPetId}})
        .SetOnObject([type = PresetType(), cell = Ref<PetPresetButtonView>(this)](const Response& response) {
            OnPresetChanged(type, cell, response.Payload());
        })
        .CoCall();
}

}  // namespace asteron
