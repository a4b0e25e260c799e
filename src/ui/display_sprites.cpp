/*
 * Builds picture and animator names from hero data and looks them up. Atlas pictures go through
 * GetSprite, while the round icon and the skill head go through OwnOrFirstLook, which can fall
 * back to another look of the family. The skill button's pictures start from the first look
 * directly.
 */
#include "ui/display_sprites.h"

#include "base/enum_names.h"
#include "core/schema/rows/heroes.h"
#include "engine/animation/animator_controller.h"

namespace asteron::CommonUtil {
namespace {

// Swaps the last character for a 1, so a name such as "hero_3" becomes "hero_1". Just one
// character changes, so the look number has to be a single digit.
std::string FirstLook(const CharacterData& hero) {
    return hero.anim_controller_name.substr(0, hero.anim_controller_name.size() - 1) + '1';
}

// For "hero_3" with the suffix "_char_icon" this tries hero_3_char_icon, then hero_1_char_icon.
Sprite OwnOrFirstLook(const CharacterData& hero, const std::string& folder, const std::string& suffix) {
    const Sprite own = Sprite::TryFind(folder + hero.anim_controller_name + suffix);
    return own ? own : Sprite::Find(folder + FirstLook(hero) + suffix);
}

}  // namespace

// An empty name gives an empty sprite without a lookup.
Sprite GetSprite(std::string_view name, E::AtlasType atlas) {
    return name.empty() ? Sprite() : Sprite::Find(fmt::format("{}/{}", EnumName(atlas), name));
}

Sprite GetCircleAttributeBg(const Row<CharacterData>& hero) {
    return GetSprite("char_icon_" + hero->attribute, E::AtlasType::UI);
}

Sprite GetAttributeIcon(const Row<CharacterData>& hero) {
    return GetSprite("attribute_icon_" + hero->attribute, E::AtlasType::UI);
}

Sprite GetSpriteStarIcon(const Row<CharacterData>& hero) {
    // The zero is fixed text: grade 3 gives "icon_hyang_lv03".
    return GetSprite(fmt::format("icon_hyang_lv0{}", hero->grade), E::AtlasType::RenewUI);
}

Sprite GetCircleIcon(const Row<CharacterData>& hero) {
    return OwnOrFirstLook(*hero, "CharacterUI/", "_char_icon");
}

Sprite GetSpriteSkillHead(const Row<CharacterData>& hero) {
    return OwnOrFirstLook(*hero, "Images/Character/SkillHead/", "_skill_head");
}

Sprite GetSpriteRectCharacterOnIcon(const Row<CharacterData>& hero) {
    return GetSprite(FirstLook(*hero) + "_skill_on", E::AtlasType::CharacterUI);
}

Sprite GetSpriteRectCharacterOffIcon(const Row<CharacterData>& hero) {
    return GetSprite(FirstLook(*hero) + "_skill_off", E::AtlasType::CharacterUI);
}

const AnimatorController* GetAnimatorController(std::string_view costumeId) {
    return AnimatorController::Find(fmt::format("Animations/Character/{}/Controller", costumeId));
}

}  // namespace asteron::CommonUtil
