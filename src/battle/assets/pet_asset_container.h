#pragma once

#include <string_view>

#include "battle/assets/figure_prefab.h"
#include "engine/sprite.h"

namespace asteron {

/// The pets' figures and sprites, loaded once from the content label "Pet". `petId` is the id of a `PetData` row.
namespace PetAssetContainer {

enum class PrefabType { Ingame, UI };

/// Starts loading, unless that is under way or done. The `Pet` table must be there.
void Init();
bool IsInitialized();

/// The label was missing or an asset did not load; `Init` tries again.
bool HasFailed();

FigurePrefab GetPetPrefab(std::string_view petId, PrefabType type);

/// None unless the pet has a sprite of exactly that name.
Sprite GetPetSprite(std::string_view petId, std::string_view spriteName);

}  // namespace PetAssetContainer

/// Puts a pet's figure under a node, in place of the one shown there before; an unknown pet only removes that one.
Ref<Figure> ShowPetFigure(const Ref<Node>& parent, std::string_view petId,
                          PetAssetContainer::PrefabType type = PetAssetContainer::PrefabType::UI);

}  // namespace asteron
