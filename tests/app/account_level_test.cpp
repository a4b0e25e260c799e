/*
 * Checks that a level gained through GetExp reaches a pass step only once a MainQuestManager
 * exists. The test builds one pass with one step, levels up without the manager, then creates it
 * and calls GetExp again.
 */
#include "app/wiring/wiring.h"
#include "core/rules/rewards.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/passes.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/passes/pass_manager.h"
#include "tests/support/ui_scene.h"

namespace asteron {
namespace {

class AccountLevel : public UiScene {
protected:
    AccountLevel() { Wiring::ConnectRules(); }
};

TEST_F(AccountLevel, PassesFollowTheLevelOnlyWhereTheMainQuestIsShown) {
    PutRow(PassEventInfoData{.key = "P", .type = "PERIOD"});
    PutRow(PassEventRewardData{.key = "a", .event_id = "P", .priority = 1, .goal_amount = 1});
    PassManager& passes = PassManager::Instance();
    passes.ReloadShopPasses(Json::Parse(R"({"player_event_info_list": [{"event_id": "P", "condition_info": {
        "a": {"goal_type": "PLAYER_STATUS", "goal_value": "LEVEL", "goal_amount": "1"}}}]})"));
    ASSERT_EQ(passes.nPassInfoList.size(), 1u);
    const auto step = passes.nPassInfoList.at(0)->freePassUnitList.at(0);

    // A story clear: the level goes up, and the pass learns of it only later.
    PlayerInfo()->level = 1;
    // The total that comes before level 2 is enough to lift the player from 1 to 2.
    CommonUtil::GetExp(GetRow<PlayerLevelData>("2")->before_level_total_exp.ToInt());
    EXPECT_EQ(PlayerInfo()->level, 2);
    EXPECT_FALSE(step->isCanRecv);

    Node::Create("MainQuest")->AddComponent<MainQuestManager>();
    ASSERT_TRUE(MainQuestManager::instance);
    // The award is zero, so the step catches up with the level already reached, not with a new
    // one.
    CommonUtil::GetExp(0);
    EXPECT_TRUE(step->isCanRecv);
}

}  // namespace
}  // namespace asteron
