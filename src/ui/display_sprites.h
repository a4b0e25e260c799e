#pragma once

#include <string_view>

#include "core/schema/enums.h"
#include "core/store/row.h"
#include "engine/sprite.h"

namespace asteron {

struct AnimatorController;
struct CharacterData;

/// The pictures with which every screen shows a hero. A missing one is none.
namespace CommonUtil {

/// An atlas is the folder of its name under content/art.
Sprite GetSprite(std::string_view name, E::AtlasType atlas);

Sprite GetCircleAttributeBg(const Row<CharacterData>& hero);
Sprite GetAttributeIcon(const Row<CharacterData>& hero);
Sprite GetSpriteStarIcon(const Row<CharacterData>& hero);

/// In the hero's own look where there is such a picture, else in the family's first.
Sprite GetCircleIcon(const Row<CharacterData>& hero);
Sprite GetSpriteSkillHead(const Row<CharacterData>& hero);

/// The skill button's pictures, always in the family's first look.
Sprite GetSpriteRectCharacterOnIcon(const Row<CharacterData>& hero);
Sprite GetSpriteRectCharacterOffIcon(const Row<CharacterData>& hero);

/// The figure of a costume; null when there is none.
const AnimatorController* GetAnimatorController(std::string_view costumeId);

}  // namespace CommonUtil
}  // namespace asteron
