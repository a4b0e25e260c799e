#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/assets/figure_prefab.h"
#include "engine/sprite.h"

namespace asteron {

struct PlayerCharacterData;

/// The heroes' figures by costume key, loaded once from the content label "CharacterPrefab".
namespace CharacterPrefabContainer {

/// `Idle` is the whole hero on the battlefield. Few looks have an `Attack` figure, which lies over that one.
enum class PrefabType { Idle, Attack, UI };

/// Starts loading, unless that is under way or done. The `Costume` table must be there.
void Init();
bool IsInitialized();

/// The label was missing or an asset did not load; `Init` tries again.
bool HasFailed();

/// The worn costume's key, or the hero's controller name when it wears none. A costume id that no owned costume has
/// is worn as none, since it names no look.
std::string GetCostumeId(const PlayerCharacterData& playerCharacterData);
/// The same for the owned costume `playerCostumeId` on the hero of `CharacterData` `characterId`.
std::string GetCostumeId(const std::string& playerCostumeId, const std::string& characterId);

FigurePrefab GetSpinePrefab(std::string_view costumeId, PrefabType type);
FigurePrefab GetSpinePrefab(const PlayerCharacterData& playerCharacterData, PrefabType type);

/// A material is a picture for one part of a figure. `Attack` has a list of its own; the other types share the idle
/// one.
std::vector<Sprite> GetSpineMaterialList(std::string_view costumeId, PrefabType type);

/// A costume without materials leaves the figure its own pictures.
void SetSpineMaterial(Figure& figure, std::string_view costumeId, PrefabType type);

/// By the digit that ends the name: -1 when `a` comes first, else 1. A name without one comes last.
int SortMaterial(const Sprite& a, const Sprite& b);

}  // namespace CharacterPrefabContainer

/// Puts a hero's figure under a node, in place of the one shown there before; an unknown key only removes that one.
Ref<Figure> ShowHeroFigure(const Ref<Node>& parent, std::string_view costumeId,
                           CharacterPrefabContainer::PrefabType type = CharacterPrefabContainer::PrefabType::UI);

/// The same for a screen, in the costume that the hero wears.
Ref<Figure> ShowHeroFigure(const Ref<Node>& parent, const PlayerCharacterData& hero);

}  // namespace asteron
