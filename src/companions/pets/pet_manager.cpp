/*
 * Puts the pet of the running mode's preset on the field and keeps it in the right place. InitPet
 * removes the current pet, follows the preset to the owned row and on to the pet's data, and
 * CreatePet attaches a BasePetInfo to the new figure. That component walks in from the left to a
 * spot chosen by movement type, screen shape and team size. After the team changes size,
 * RefreshEndPosX moves the pet to its new spot at once.
 */
#include "companions/pets/pet_manager.h"

#include "battle/assets/pet_asset_container.h"
#include "battle/mode_controller.h"
#include "battle/presentation/camera_manager.h"
#include "battle/team/character_manager.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr float kEntranceX = -15;
constexpr float kDepth = -1;
constexpr float kWalkSeconds = 1;
// This is 16:9; a screen at least this wide uses wideX, a narrower one narrowX.
constexpr float kWideAspect = 1.7777778f;
constexpr int kFullTeam = 5;

/// A pet's place in the world, with five heroes.
struct Place {
    float wideX;
    float narrowX;
    float y;
};

constexpr Place kInTheAir{-6, -4.5f, 1.6f};
constexpr Place kOnTheGround{-7, -5.5f, -2.5f};

const Place& PlaceOf(const PetData& pet) {
    return pet.PetStateType() == E::PetStateType::Fly ? kInTheAir : kOnTheGround;
}

int HeroCount() {
    // Without a character manager a full team is assumed, the size the places are laid out for.
    return CharacterManager::instance ? static_cast<int>(CharacterManager::instance->characterInfoList.size())
                                      : kFullTeam;
}

}  // namespace

Row<PlayerPetData> FindPresetPet(E::PetPresetType type) {
    const auto preset = FindRow<PlayerPetPresetData>(std::to_string(static_cast<int>(type)));
    // The preset's pet_id is matched against the owned row's id; that row's own pet_id then leads
    // InitPet to the PetData.
    return preset ? FindRowIf<PlayerPetData>([&](const auto& owned) { return owned.id == preset->pet_id; }) : nullptr;
}

void BasePetInfo::Init(const Row<PetData>& pet) {
    // Set before the walk begins, because GetEndPosX reads it.
    petData = pet;
    node->SetPosition({kEntranceX, PlaceOf(*pet).y, kDepth});
    node->SetScale(pet->PetInGameScale());
    SetActive(true);
    Tween::MoveX(node, GetEndPosX(), kWalkSeconds).SetEase(Ease::OutQuad);
}

float BasePetInfo::GetEndPosX() const {
    const Place& place = PlaceOf(*petData);
    // A flyer stands at -6 on a 16:9 screen and at -4.5 on a 4:3 one, before the camera's offset
    // for the team size is added.
    const float x = Screen::Aspect() >= kWideAspect ? place.wideX : place.narrowX;
    return CameraManager::instance ? x + CameraManager::GetCameraPosX(HeroCount()) : x;
}

void BasePetInfo::SetEndPosX() {
    // A walk still under way would otherwise keep overwriting the new x.
    Tween::KillAll(node);
    node->SetLocalX(GetEndPosX());
}

DESCRIBE(PetManager) {}

void PetManager::InitPet(E::PetPresetType type) {
    if (type == E::PetPresetType::None || type != ModeController::CurrentPetPreset()) {
        return;
    }
    // Removed before the lookup, so an empty preset leaves the field without a pet.
    DeletePet();
    const Row<PlayerPetData> owned = FindPresetPet(type);
    if (const Row<PetData> pet = owned ? FindRow<PetData>(owned->pet_id) : nullptr) {
        CreatePet(pet);
    }
}

void PetManager::CreatePet(const Row<PetData>& petData) {
    const FigurePrefab model = PetAssetContainer::GetPetPrefab(petData->id, PetAssetContainer::PrefabType::Ingame);
    // Without a figure, curBasePetInfo is left alone. An earlier pet is not removed here, so
    // DeletePet has to run first, as in InitPet.
    if (const Ref<Figure> figure = model.Instantiate({})) {
        figure->node->SetName(petData->id);
        curBasePetInfo = figure->node->AddComponent<BasePetInfo>();
        curBasePetInfo->Init(petData);
    }
}

void PetManager::DeletePet() {
    if (curBasePetInfo) {
        curBasePetInfo->node->Destroy();
    }
    // Clearing the reference keeps a later DeletePet or RefreshEndPosX from using the destroyed
    // node.
    curBasePetInfo = nullptr;
}

void PetManager::RefreshEndPosX() {
    if (curBasePetInfo) {
        curBasePetInfo->SetEndPosX();
    }
}

}  // namespace asteron
