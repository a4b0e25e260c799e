// The main quest.

#include "base/enum_names.h"
#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

/// A quest that the client alone can judge, such as a setting or the team on the field, is taken on its word.
bool IsReached(Context& context, const MainQuestData& quest) {
    if (quest.only_client_check) {
        return true;
    }
    const auto goal = ParseEnum<E::GoalType>(quest.goal_type);
    BigInteger progress = GoalValue(context, goal, quest.goal_value);
    if (quest.goal_value == "FREE_DIA") {
        progress += GoalValue(context, goal, "FREE_DIA_AD");
    }
    return progress >= quest.goal_amount;
}

Json ClaimReward(Context& context, const Params& prms) {
    Require(prms.Int("quest_id") == context.Info().main_quest_num, "ERROR_INVALID_QUEST_NUM");
    const auto quest = Require(context.tables.Find<MainQuestData>(prms.Text("quest_id")), "ERROR_INVALID_QUEST_NUM");
    Require(IsReached(context, *quest), "ERROR_MAINQUEST_NOT_SATISFY");
    ++context.Info().main_quest_num;
    const Drops rewards = GrantReward(context, *quest);
    return Json::Object({{"player_account_info", context.AccountInfo()}, {"rewards", ToJson(rewards)}});
}

/// A sample player's quest is the first stage that they have still to clear.
void CatchUp(Context& context, const Sample& sample) {
    if (sample.kind == Sample::Kind::Rival) {
        return;
    }
    int& number = context.Info().main_quest_num;
    while (const auto quest = context.tables.Find<MainQuestData>(std::to_string(number))) {
        if (quest->goal_type == "STAGE_CLEAR" && StageNumber(quest->goal_value) >= sample.stage) {
            return;
        }
        ++number;
    }
}

const Feature kMainQuest = Feature().Action("mainquest_reward", ClaimReward).On(Hooks::sampleAccount, CatchUp);

}  // namespace
}  // namespace asteron::server
