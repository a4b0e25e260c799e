/*
 * Checks the lookups that turn a hero's row into pictures and an animator controller, first over
 * every hero in the content tables, then for looks that lack a picture.
 */
#include "ui/display_sprites.h"

#include <gmock/gmock.h>

#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "tests/support/content_tables.h"

namespace asteron {
namespace {

using namespace CommonUtil;

using DisplaySprites = ContentTablesTest;

TEST_F(DisplaySprites, EveryHeroHasItsPicturesAndItsFigure) {
    for (const auto& hero : AllRows<CharacterData>()) {
        SCOPED_TRACE(hero->id);
        // The trace above names the hero, but not which of these lookups failed.
        for (const auto picture : {GetCircleAttributeBg, GetAttributeIcon, GetSpriteStarIcon, GetCircleIcon,
                                   GetSpriteSkillHead, GetSpriteRectCharacterOnIcon, GetSpriteRectCharacterOffIcon}) {
            EXPECT_TRUE(picture(hero));
        }
        EXPECT_NE(GetAnimatorController(hero->anim_controller_name), nullptr);
    }
}

// The fallback is decided for each picture: look 2 has its own circle icon but borrows the skill
// picture of look 1.
TEST_F(DisplaySprites, ALookWithoutAPictureFallsBackToTheFirst) {
    const auto hero = MakeRow(CharacterData{.anim_controller_name = "Nanki_2"});
    EXPECT_EQ(GetCircleIcon(hero).Name(), "Nanki_2_char_icon");
    EXPECT_EQ(GetSpriteRectCharacterOnIcon(hero).Name(), "Nanki_1_skill_on");
    hero->anim_controller_name = "Nanki_0";
    EXPECT_EQ(GetCircleIcon(hero).Name(), "Nanki_1_char_icon");
}

}  // namespace
}  // namespace asteron
