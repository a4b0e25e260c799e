/*
 * Pages through the feature guides as a player would, waiting for the text and tapping Next, and
 * checks when a guide counts as completed. Completion decides whether GuideUI::Open gives a guide
 * at all, and it belongs to the player's pid.
 */
#include "app/guides/feature_guides.h"
#include "app/guides/guide_ui.h"
#include "engine/graphics/text.h"
#include "tests/support/log_capture.h"
#include "tests/support/ui_scene.h"

namespace asteron {
namespace {

using Guide::Type;

// Long enough for a page to finish typing, after which Next can be tapped.
constexpr float kTypingSeconds = 6;

class Guides : public UiScene {};

TEST_F(Guides, EachIsShownOnceToEachPlayer) {
    for (const Type type : {Type::Equip_Char, Type::Buff, Type::Card, Type::Rush, Type::Story, Type::Ample,
                            Type::GoldLand, Type::DealRank, Type::PetEnchant, Type::PetPreset}) {
        SCOPED_TRACE(EnumName(type));
        const Ref<Guide::BaseGuide> guide = GuideUI::Open(type);
        // The reference turns false once the last page's Next has ended the guide. The ASSERT on
        // Next leaves the test if a page gets stuck, where an EXPECT would loop forever.
        while (guide) {
            RunSeconds(kTypingSeconds);
            const std::string& page = guide->node->Find("script")->GetComponent<Text>()->GetText();
            EXPECT_THAT(page, testing::HasSubstr("\n")) << "not a text of the table";
            ASSERT_TRUE(guide->node->Find("Next")->IsActive());
            Tap(guide->node->Find("Next"));
        }
        EXPECT_TRUE(GuideUI::Complete(type));
        EXPECT_FALSE(GuideUI::Open(type));
    }
    // A different pid has completed nothing, so the same guide opens again.
    PlayerInfo()->pid = "another";
    EXPECT_TRUE(GuideUI::Open(Type::Buff));
}

TEST_F(Guides, TheBackKeyFinishesAGuide) {
    int finishes = 0;
    GuideUI::Open(Type::Story).As<Guide::StoryGuideUI>()->onFinish = [&] { ++finishes; };
    PressBack();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(GuideUI::Complete(Type::Story));
}

TEST_F(Guides, TheCostumeGuideOnlyLeadsIntoItsTutorial) {
    const LogCapture log;
    // The general Open knows no costume guide and logs that; its own class opens it.
    EXPECT_FALSE(GuideUI::Open(Type::Costume));
    EXPECT_EQ(log.Count("Not Find Guide UI"), 1);

    const auto guide = Guide::CostumeGuideUI::Open();
    int tutorials = 0;
    guide->onTuto = [&] { ++tutorials; };
    RunSeconds(kTypingSeconds);
    Tap(guide->node->Find("Next"));
    Tap(guide->node->Find("Next"));
    // On the last page neither the back key nor waiting ends the guide; only the Tutorial button
    // does, and that doesn't mark it completed.
    PressBack();
    RunSeconds(kTypingSeconds);
    EXPECT_FALSE(guide->node->Find("Next")->IsActive());

    Tap(guide->node->Find("Tutorial"));
    EXPECT_FALSE(guide);
    EXPECT_EQ(tutorials, 1);
    EXPECT_FALSE(GuideUI::Complete(Type::Costume));
}

}  // namespace
}  // namespace asteron
