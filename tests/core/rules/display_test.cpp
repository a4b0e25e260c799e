#include <gmock/gmock.h>

#include "core/rules/display_sprites.h"
#include "core/rules/display_texts.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "core/tables/table_files.h"

namespace asteron {
namespace {

using namespace CommonUtil;

class Display : public testing::Test {
protected:
    Display() { LoadContentTables(ClientStore()); }
    ~Display() override { ClientStore().Clear(); }
};

TEST_F(Display, EveryHeroHasItsPicturesAndItsFigure) {
    for (const auto& hero : AllRows<CharacterData>()) {
        SCOPED_TRACE(hero->id);
        for (const auto picture : {GetCircleAttributeBg, GetAttributeIcon, GetSpriteStarIcon, GetCircleIcon,
                                   GetSpriteSkillHead, GetSpriteRectCharacterOnIcon, GetSpriteRectCharacterOffIcon}) {
            EXPECT_TRUE(picture(hero));
        }
        EXPECT_NE(GetAnimatorController(hero->anim_controller_name), nullptr);
    }
}

TEST_F(Display, ALookWithoutAPictureFallsBackToTheFirst) {
    const auto hero = MakeRow(CharacterData{.anim_controller_name = "Nanki_2"});
    EXPECT_EQ(GetCircleIcon(hero).Name(), "Nanki_2_char_icon");
    EXPECT_EQ(GetSpriteRectCharacterOnIcon(hero).Name(), "Nanki_1_skill_on");
    hero->anim_controller_name = "Nanki_0";
    EXPECT_EQ(GetCircleIcon(hero).Name(), "Nanki_1_char_icon");
}

TEST_F(Display, SlotsAndAttributesHaveTextsAndUnknownOnesNone) {
    EXPECT_EQ(GetTextEquipName(Equip::PartsType::eyewear), "아이웨어");
    EXPECT_EQ(GetTextEquipStatName(Equip::PartsType::eyewear), GetTextStatus("critical_chance"));
    EXPECT_EQ(GetTextEquipName(Equip::PartsType::END), "");
    EXPECT_EQ(GetTextRelicType("all"), "모든 속성");
    EXPECT_EQ(GetTextRelicType("light"), "");
    EXPECT_EQ(GetAttributeColor("all"), kRed);
}

}  // namespace
}  // namespace asteron
