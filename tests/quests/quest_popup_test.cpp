/*
 * Plays the job popup by script and compares what the client shows and stores with what the server
 * holds. The fixture logs in as the sample player and opens the popup, and the tests then tap its
 * rows. Refusals make a named action fail, and watched actions look at the requests that arrive.
 * Client and server keep separate rows, so a state set up by hand has to be written on both sides.
 */
#include "quests/jobs/quest_popup.h"

#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/jobs/quest_info.h"
#include "quests/jobs/quest_manager.h"
#include "quests/jobs/quest_view.h"
#include "server/shared/goals.h"
#include "tests/support/replaced_action.h"
#include "tests/support/steered_game.h"

namespace asteron {
namespace {

using E::GoalType;

class JobPopup : public SteeredGame {
protected:
    JobPopup() : SteeredGame("mid") { Play("login\ntap QuestButton\nwait 0.5"); }

    /// The first job that the sample player may take on.
    static std::shared_ptr<QuestInfo> NextJob() {
        // Takes the first in the dictionary's order that is below its highest level. That may be a
        // job already begun, so a test that counts from level 0 asserts it.
        for (const auto& [id, quest] : QuestManager::instance->questDic) {
            if (quest->Level() < quest->MaxLevel()) {
                return quest;
            }
        }
        throw std::logic_error("the sample player has mastered every job");
    }

    static int ClientUpgrades() {
        return AchievementManager::Instance().GetPlayerGoalValue(GoalType::QUEST_UPGRADE, "COUNT").ToInt();
    }

    int ServerUpgrades() {
        int counted = 0;
        // The value is carried out through the captured variable, since the context is at hand
        // only inside the callback.
        Edit([&](server::Context& context) { counted = server::GoalValue(context, GoalType::QUEST_UPGRADE).ToInt(); });
        return counted;
    }

    /// Taps the job's button as the player would.
    void TapUpgrade(const QuestInfo& quest) {
        // Rows count from 1 and job ids from 0, so the job with id "4" is JobRow[5].
        const std::string row = "JobRow[" + std::to_string(std::stoi(quest.questData->id) + 1) + "]";
        Play("scroll-to " + row + "\ntap " + row + "/Upgrade\nwait 1");
    }
};

TEST_F(JobPopup, CountsOnlyTheLevelsThatTheServerSold) {
    const auto job = NextJob();
    ASSERT_EQ(job->Level(), 0);
    ASSERT_EQ(ClientUpgrades(), ServerUpgrades());
    const int before = ClientUpgrades();
    const BigInteger albacoin = PlayerInfo()->albacoin;

    // The first level is bought with quest_unlock and later ones with quest_levelup, so each path
    // needs its own refusal.
    refusals["quest_unlock"] = kMildRefusal;
    TapUpgrade(*job);
    EXPECT_EQ(job->Level(), 0);
    EXPECT_EQ(PlayerInfo()->albacoin, albacoin);
    EXPECT_EQ(ClientUpgrades(), before) << "a refused unlock";

    refusals.clear();
    TapUpgrade(*job);
    ASSERT_EQ(job->Level(), 1);
    EXPECT_EQ(ClientUpgrades(), before + 1);

    refusals["quest_levelup"] = kMildRefusal;
    TapUpgrade(*job);
    EXPECT_EQ(job->Level(), 1);
    EXPECT_EQ(ClientUpgrades(), before + 1) << "a refused level-up";

    refusals.clear();
    TapUpgrade(*job);
    EXPECT_GT(job->Level(), 1);
    // The job began at level 0, so its level is the number of levels sold. One tap may buy
    // several, which is why the sum uses the level and not a fixed 2.
    EXPECT_EQ(ClientUpgrades(), before + job->Level());
    EXPECT_EQ(ClientUpgrades(), ServerUpgrades());
}

TEST_F(JobPopup, ASecondTapDuringTheWaitBuysNothingMore) {
    int sent = 0;
    const WatchedAction counted("quest_unlock", [&](const server::Params&) { ++sent; });
    const auto job = NextJob();
    const Ref<QuestView> row = job->questView;
    // Both clicks come before the script waits, so the second one falls while the first request is
    // still open.
    row->OnUpgradeClick();
    row->OnUpgradeClick();
    Play("wait 1");
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(job->Level(), 1);
}

TEST_F(JobPopup, BuysAsManyLevelsAsTheAlbacoinPaysFor) {
    const auto job = NextJob();
    const QuestData& data = *job->questData;
    // Enough for two levels with 1 left over: level 4 has to become 6, and the rest shows that
    // exactly two prices were taken.
    const BigInteger albacoin = data.up_albacoin * 2 + 1;
    job->playerQuestData = PutRow(PlayerQuestData{data.id, data.type, 4, static_cast<float>(data.get_time)});
    PlayerInfo()->albacoin = albacoin;
    Edit([&](server::Context& context) {
        context.rows.Put(PlayerQuestData{data.id, data.type, 4, static_cast<float>(data.get_time)});
        context.Info().albacoin = albacoin;
    });
    // The popup was opened before the rows were replaced, so it has to be refreshed before its
    // labels are read.
    QuestManager::instance->RefreshAll();

    int targetLevel = 0;
    const WatchedAction seen("quest_levelup",
                             [&](const server::Params& prms) { targetLevel = prms.Int("target_level"); });
    const std::string row = "JobRow[" + std::to_string(std::stoi(data.id) + 1) + "]";
    Play("scroll-to " + row);
    // The label adds up the whole purchase: twice the growth, with the number of levels in
    // brackets.
    Play("expect " + row + "/\"+ " + ExtensionContainer::ToShortString(data.get_gold_growth * 2) + " (2)\"");
    Play("expect " + row + "/\"" + ExtensionContainer::ToShortString(data.up_albacoin * 2) + "\"");
    Play("tap " + row + "/Upgrade\nwait 1");
    EXPECT_EQ(targetLevel, 6);
    EXPECT_EQ(job->Level(), 6);
    EXPECT_EQ(PlayerInfo()->albacoin, 1);
}

TEST_F(JobPopup, TheCountdownCountsWholeSecondsAndHoursBeyondADay) {
    const auto job = NextJob();
    const std::string row = "JobRow[" + std::to_string(std::stoi(job->questData->id) + 1) + "]";
    Play("scroll-to " + row);
    // 3725.9 - 0.5 leaves 3725.4, cut to 3725 seconds: 1 hour, 2 minutes, 5 seconds. 90000 seconds
    // are 25 hours, which do not roll over into a day.
    for (const auto& [elapsed, cycle, shown] : {std::tuple(0.5f, 3725.9f, "01:02:05"), {0.f, 90000.f, "25:00:00"}}) {
        job->questView->SetRemainTime(elapsed, cycle);
        Play("expect " + row + "/\"" + shown + "\"");
    }
}

TEST_F(JobPopup, JobsThatTakeNoTimeAreSummedAtTheirShortestCycle) {
    QuestManager::reduceTimeRate = 100;
    // Closing and reopening the popup makes it work out its total with the new rate.
    Play("key escape\nwait 1\ntap QuestButton\nwait 0.5");
    BigInteger perSecond;
    for (const auto& [id, quest] : QuestManager::instance->questDic) {
        // A rate of 100 takes the whole time away and the cycle is raised to one second, so gold
        // per cycle is gold per second here.
        perSecond += quest->GoldPerCycle();
    }
    // A total of zero would match a label that had summed nothing.
    ASSERT_GT(perSecond, 0);
    Play("expect QuestPopup/\"1초 당 총 획득 골드: " + ExtensionContainer::ToShortString(perSecond) + "\"");
}

}  // namespace
}  // namespace asteron
