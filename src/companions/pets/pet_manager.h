#pragma once

#include "core/schema/enums.h"
#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

struct PetData;
struct PlayerPetData;

/// The owned pet in a mode's preset; none when the preset is empty or names no owned pet.
Row<PlayerPetData> FindPresetPet(E::PetPresetType type);

/// The pet on the field. It walks in behind the team and only keeps it company.
class BasePetInfo : public Component {
public:
    void Init(const Row<PetData>& pet);
    /// Where it stands, for this screen's shape and this team's size.
    float GetEndPosX() const;
    void SetEndPosX();

    Row<PetData> petData;
};

/// Keeps the pet of the running mode's preset on the field. Every fighting scene gets it with its frame.
class PetManager : public Component {
    COMPONENT(PetManager, Component);

public:
    static inline Ref<PetManager> instance;

    /// Replaces the pet, even by none. The preset of a mode that is not running changes nothing.
    void InitPet(E::PetPresetType type);
    void CreatePet(const Row<PetData>& petData);
    void DeletePet();
    /// For a team that has changed its size.
    void RefreshEndPosX();

    /// None while no pet is on the field.
    Ref<BasePetInfo> curBasePetInfo;

private:
    void Awake() override { instance = this; }
    void OnDestroy() override { DeletePet(); }
};

}  // namespace asteron
