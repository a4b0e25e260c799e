#include <gmock/gmock.h>

#include "core/rules/display_texts.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "tests/support/content_tables.h"

namespace asteron {
namespace {

using namespace CommonUtil;

using Display = ContentTablesTest;

TEST_F(Display, SlotsAndAttributesHaveTextsAndUnknownOnesNone) {
    EXPECT_EQ(GetTextEquipName(Equip::PartsType::eyewear), "아이웨어");
    EXPECT_EQ(GetTextEquipStatName(Equip::PartsType::eyewear), GetTextStatus("critical_chance"));
    EXPECT_EQ(GetTextEquipName(Equip::PartsType::END), "");
    EXPECT_EQ(GetTextRelicType("all"), "모든 속성");
    EXPECT_EQ(GetTextRelicType("light"), "");
    EXPECT_EQ(GetAttributeColor("all"), kRed);
}

// Unlike the texts of the hero screens, these names need no table row, so no attribute shows a raw text id.
TEST(AttributeName, NamesTheThreeAttributesAndAnyOtherAsNone) {
    const std::pair<std::string, std::string> cases[] = {
        {"nature", "자연 속성"}, {"water", "물 속성"}, {"fire", "불 속성"},
        {"all", "무 속성"},      {"none", "무 속성"},  {"", "무 속성"},
    };
    for (const auto& [attribute, name] : cases) {
        EXPECT_EQ(GetAttributeName(MakeRow<CharacterData>({.attribute = attribute})), name) << attribute;
    }
}

}  // namespace
}  // namespace asteron
