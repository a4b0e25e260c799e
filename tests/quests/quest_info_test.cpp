/*
 * Checks the arithmetic of a single job, with rows made in place: what a cycle pays, how long it
 * lasts, when it unlocks and how many levels the albacoin buys.
 */
#include "quests/jobs/quest_info.h"

#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/net_data_util.h"
#include "quests/jobs/quest_manager.h"

namespace asteron {
namespace {

class Job : public testing::Test {
protected:
    Job() { NetDataUtil::PlayerId = PutRow(PlayerInfoData{.pid = "me"})->pid; }
    ~Job() override { ClientStore().Clear(); }

    const QuestInfo job{
        MakeRow(QuestData{.max_lv = 10, .get_time = 10, .up_albacoin = 100, .get_gold = 100, .get_gold_growth = 20}),
        MakeRow(PlayerQuestData{.level = 3})};
};

TEST_F(Job, PaysByItsLevelInACycleOfAtLeastASecond) {
    // The growth counts from the second level on: 100 + 20 * (3 - 1) = 140.
    EXPECT_EQ(job.GoldPerCycle(), 140);
    // The rate is a percentage off the 10 seconds. 30 leaves 7, while 95 would leave 0.5 and 120
    // would leave -2, so both are raised to 1.
    for (const auto [rate, seconds] : {std::pair(30.f, 7.f), {95.f, 1.f}, {120.f, 1.f}}) {
        QuestManager::reduceTimeRate = rate;
        EXPECT_FLOAT_EQ(job.QuestResultTime(), seconds);
    }
}

TEST_F(Job, IsLockedUntilItsStageIsCleared) {
    QuestManager::unLockLv = 100004;
    PlayerInfo()->playable_stage = "100004";
    // Reaching the unlocking stage is not enough; the playable stage has to be past it.
    EXPECT_TRUE(job.IsLock());
    PlayerInfo()->playable_stage = "100005";
    EXPECT_FALSE(job.IsLock());
}

TEST_F(Job, AlbacoinBuysLevelsUpToTheHighest) {
    const struct {
        // At 100 a level, 250 buys two and the price is 200, not 250. From level 9 even 1000 buys
        // one, because max_lv is 10.
        int albacoin, level, bought;
    } cases[] = {{250, 3, 2}, {99, 3, 0}, {100, 0, 1}, {1000, 9, 1}, {1000, 10, 0}};
    for (const auto& [albacoin, level, bought] : cases) {
        PlayerInfo()->albacoin = albacoin;
        job.playerQuestData->level = level;
        BigInteger price;
        EXPECT_EQ(Quest::Utility::GetLevelToUpgrade(job, price), bought);
        EXPECT_EQ(price, 100 * bought);
    }
}

}  // namespace
}  // namespace asteron
