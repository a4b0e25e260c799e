/*
 * Checks the cover that locks a button until the player's progress suffices, and the message that
 * announces what a cleared stage unlocks.
 */
#include "app/unlocks/unlock_info.h"
#include "engine/graphics/text.h"
#include "tests/support/ui_scene.h"
#include "ui/widgets/ui_button.h"

namespace asteron {
namespace {

using testing::HasSubstr;

class Unlocks : public UiScene {};

TEST_F(Unlocks, ALaboratoryLockShowsOnlyAtItsCapAndMovesOnToTheNextStep) {
    PlayerInfo()->playable_stage = "100001";
    const auto button = Place<UIButton>("Widgets/Button");
    const auto lock = Prefab::Load("Widgets/UnLockCover").Instantiate<UnLockInfo>(button->node);
    lock->SetUnLockType(UnLockType::Stage100015_Laboratory_Fever20);
    RunFrames();

    // The steps run in order on one lock. An empty label means no cover and a usable button. At
    // level 10 the cover asks for stage 16 and goes once the player reaches 100016; it stays away
    // at level 19, and at level 20 it returns and asks for stage 31.
    const struct {
        const char* stage;
        int feverLevel;
        std::string label;
    } steps[] = {
        {"100010", 9, ""},  {"100015", 10, "16 스테이지"}, {"100016", 10, ""},
        {"100016", 19, ""}, {"100030", 20, "31 스테이지"}, {"100031", 20, ""},
    };
    for (const auto& [stage, feverLevel, label] : steps) {
        SCOPED_TRACE(testing::Message() << stage << " at level " << feverLevel);
        PlayerInfo()->playable_stage = stage;
        PlayerInfo()->fever_level = feverLevel;
        // The fields are written directly, so the locks have to be told to look again.
        UnLockManager::Instance().RefreshUnLockInfo();
        EXPECT_EQ(lock->node->IsActive() ? lock->node->GetComponentInChildren<Text>()->GetText() : "", label);
        EXPECT_EQ(button->IsInteractable(), label.empty());
    }
}

TEST_F(Unlocks, AClearedStageAnnouncesItsFirstFeatureUnlessThatWasBought) {
    // The messages depend on this count: with 4, slot 5 is still announced as new.
    PlayerInfo()->max_battle_character_count = 4;
    EXPECT_THAT(UnLockManager::GetUnLockMessage(100030), HasSubstr("30단계"));
    EXPECT_THAT(UnLockManager::GetUnLockMessage(100064), HasSubstr("5번 슬롯"));
    EXPECT_EQ(UnLockManager::GetUnLockMessage(100044), "");
    EXPECT_EQ(UnLockManager::GetUnLockMessage(100007), "");
}

}  // namespace
}  // namespace asteron
