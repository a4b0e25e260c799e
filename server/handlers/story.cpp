// The story: clearing an episode, and the advert that multiplies a first clear's reward.
#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/story_pvp.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

constexpr float kReplayGoldShare = 0.01f;

/// What an advert can still add to the latest first clear.
struct AdBonus {
    static constexpr auto kKey = "story_ad_bonus";
    std::string token;
    Drops reward;
};
ASTERON_FIELDS(AdBonus, token, reward)

void MoveOn(Context& context) {
    std::string& playable = context.Info().playable_story;
    playable = std::to_string(ParseInt(playable) + 1);
}

Drops GrantHero(Context& context, const std::string& dataId) {
    const auto hero = context.tables.Find<CharacterData>(dataId);
    return hero && !FindHeroOfFamily(context, *hero) ? Grant(context, E::ItemType::hero, dataId) : Drops();
}

Json EndStory(Context& context, const Params& prms) {
    const auto toon = Require(context.tables.Find<StoryToonData>(prms.Text("stage_id")), "ERROR_INVALID_STAGE_NUM");
    const auto stage = context.tables.Get<StageData>(toon->id);
    Require(ParseInt(toon->id) <= ParseInt(context.Info().playable_story), "ERROR_INVALID_STAGE_NUM");
    // An episode opens on its own stage, as the story select offers it. The lobby's story button has no lock, so the
    // first episode can be played on the very stage whose clear opens the story button of the fight.
    Require(HasReached(context, std::to_string(toon->unlock_stage)), "ERROR_INVALID_STAGE_NUM");
    Require(prms.Flag("is_clear"));

    auto& bonus = context.State<AdBonus>() = {};
    Drops reward;
    int exp = 0;
    if (toon->id == context.Info().playable_story) {
        bonus = {context.NewId(), Grant(context, "gold", stage->reward_gold)};
        bonus.reward += GrantFirstClearReward(context, *stage);
        reward = GrantHero(context, stage->unlock_char_value);
        reward += bonus.reward;
        exp = stage->enemy_exp;
        MoveOn(context);
    } else {
        reward = Grant(context, "gold", CommonUtil::Multiply(stage->reward_gold, kReplayGoldShare));
    }
    AddExp(context, exp);
    AddGoal(context, E::GoalType::STORY_CLEAR, toon->id);
    return Json::Object({{"get_exp", exp},
                         {"token", bonus.token},
                         {"player_account_info", context.AccountInfo()},
                         {"reward", ToJson(reward)}});
}

Json ClaimAdBonus(Context& context, const Params& prms) {
    AdBonus bonus = std::exchange(context.State<AdBonus>(), {});
    Require(!bonus.token.empty() && bonus.token == prms.Text("token"));
    const float extraShare = context.SettingFloat("story_clear_ad_reward_multiply") - 1;
    for (S::DropStruct& drop : bonus.reward) {
        drop.reward_amount = CommonUtil::Multiply(drop.reward_amount, extraShare);
    }
    return Json::Object({{"reward", ToJson(Grant(context, bonus.reward))}});
}

/// The late sample has only the last episode left.
void StockSample(Context& context, const Sample& sample) {
    if (sample.kind != Sample::Kind::Late) {
        return;
    }
    for (size_t left = context.tables.All<StoryToonData>().size(); left > 1; --left) {
        AddGoal(context, E::GoalType::STORY_CLEAR, context.Info().playable_story);
        MoveOn(context);
    }
}

const Feature kStory = Feature()
                           .Action("end_story", EndStory)
                           .Action("ad_bonus_reward", ClaimAdBonus)
                           .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server
