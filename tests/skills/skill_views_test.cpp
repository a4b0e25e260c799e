/*
 * Places a skill row and a skill tooltip on a test UI scene, applies skill rows to them and reads
 * the result back from named child nodes. TextOf serves both views, because each is reached
 * through its node and a label name. The first test runs one set of checks over a table of flags,
 * and the second covers an empty row and a skill whose key is unknown.
 */
#include "skills/views/skill_views.h"

#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "tests/support/ui_scene.h"
#include "ui/contents_color.h"

namespace asteron {
namespace {

using testing::HasSubstr;

class SkillViewsTest : public UiScene {
protected:
    static std::string TextOf(const Ref<Component>& view, std::string_view name) {
        return view->node->Find(name)->GetComponent<Text>()->GetText();
    }
};

TEST_F(SkillViewsTest, ASkillRowMarksLockedAndNewSkillsAndPulsesOnlyOutsideTheInfoList) {
    struct Case {
        bool isLock, isNew, isInfo, pulses;
    };
    // The last two cases differ only in isInfo. Both show the badge and the yellow grade, so the
    // missing pulse in the fourth can only come from the info list.
    for (const Case& shown : {Case{false, false, false, false},
                              {true, false, false, false},
                              {false, true, false, true},
                              {false, true, true, false}}) {
        SCOPED_TRACE(fmt::format("lock {} new {} info {}", shown.isLock, shown.isNew, shown.isInfo));
        const Ref<SkillUnit> row = Place<SkillUnit>("Widgets/SkillRow");
        row->Apply(GetRow<SkillData>("302"), shown.isLock, shown.isNew, shown.isInfo, 0);
        // The pulse is seen through the alpha of newBgImg, which needs some time to fall below 1.
        // Read right after Apply, a pulsing row could still look like a still one.
        RunSeconds(0.25f);

        EXPECT_THAT(TextOf(row, "skillDescText"), HasSubstr("35%"));
        EXPECT_EQ(row->node->Find("goLock")->IsActive(), shown.isLock);
        EXPECT_EQ(row->node->Find("Badge")->IsActive(), shown.isNew);
        EXPECT_EQ(row->node->Find("skillGradeText")->GetComponent<Text>()->GetColor(),
                  shown.isNew ? ContentsColor::YELLOW : ContentsColor::HERO_PURPLE);
        EXPECT_EQ(row->node->Find("skillIconImg")->GetComponent<Image>()->GetColor(),
                  shown.isLock ? ContentsColor::BUTTON_DISENABLE : ContentsColor::BUTTON_ENABLE);
        EXPECT_EQ(row->node->Find("newBgImg")->GetComponent<Image>()->Alpha() < 1, shown.pulses);
    }
}

TEST_F(SkillViewsTest, TheLastRowIsTheSuperSkillAndAnUnknownClassHasNoDescription) {
    const Ref<SkillUnit> row = Place<SkillUnit>("Widgets/SkillRow");
    // An empty row makes the view fall back to the fixed super skill texts, and the last argument
    // appears as the unlock level, here "Lv.1051".
    row->Apply({}, true, false, true, 1051);
    EXPECT_EQ(TextOf(row, "skillNameText"), ToText("name_char_super_skill"));
    EXPECT_EQ(TextOf(row, "skillDescText"), ToText("desc_char_super_skill"));
    EXPECT_EQ(TextOf(row, "unLockLvText"), "Lv.1051");

    // Name and description ids both exist in the text table, so the empty description below is due
    // to the key NoSuchSkill alone. The name does not depend on the key and still appears.
    const Row<SkillData> unknown = PutRow(SkillData{.id = "9999",
                                                    .name_text_id = "name_char_super_skill",
                                                    .desc_text_id = "desc_char_super_skill",
                                                    .skill_json = R"({"key":"NoSuchSkill"})"});
    const Ref<SkillToolTipUI> tip = Place<SkillToolTipUI>("Prefabs/ToolTip/SkillToolTip");
    tip->Apply(unknown);
    EXPECT_EQ(TextOf(tip, "skillNameText"), ToText("name_char_super_skill"));
    EXPECT_EQ(TextOf(tip, "skillDescText"), "");
}

}  // namespace
}  // namespace asteron
