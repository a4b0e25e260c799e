#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "server/shared/goals.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

using E::GoalType;

class MainQuestClaim : public PlayedGame {
protected:
    MainQuestClaim() { Play("login"); }

    /// The first quest asks for kills; the client and the server both count enough of them.
    void KillEnough() {
        AchievementManager::Instance().AddTrackingDataValue(GoalType::KILL_ENEMY, "COUNT", kKills);
        player.GetBackend().Server().Edit(PlayerInfo()->pid, [](server::Context& context) {
            server::AddGoal(context, GoalType::KILL_ENEMY, "COUNT", kKills);
        });
        MainQuestManager::Check("KILL_ENEMY");
    }

    static constexpr int kKills = 50;
};

// The second quest is one that the server takes on the client's word, so a tap that went on to claim whatever quest was
// current after its wait would pay it unfinished.
TEST_F(MainQuestClaim, ASecondTapDuringTheWaitClaimsNothingMore) {
    ASSERT_EQ(PlayerInfo()->main_quest_num, 1);
    KillEnough();
    std::vector<int> claimed;
    const WatchedAction watched("mainquest_reward",
                                [&](const server::Params& prms) { claimed.push_back(prms.Int("quest_id")); });

    // Both taps wait for a sync that is already on its way.
    IngameNetManager::Sync();
    MainQuestManager::instance->OnMainQuestClearClick();
    MainQuestManager::instance->OnMainQuestClearClick();
    Play("wait 2");

    EXPECT_THAT(claimed, testing::ElementsAre(1));
    EXPECT_EQ(PlayerInfo()->main_quest_num, 2);
    ASSERT_TRUE(MainQuestManager::instance->curQuestData);
    EXPECT_EQ(MainQuestManager::instance->curQuestData->id, "2");
}

}  // namespace
}  // namespace asteron
