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

}  // namespace
}  // namespace asteron
