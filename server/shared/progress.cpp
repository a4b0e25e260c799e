/*
 * Works out how far an account has come and what that is worth. Stage ids are turned into numbers
 * so that they can be ordered, and the account's furthest stage and wave then decide what is
 * reached and what a kill pays. The functions keep no state of their own: those that concern an
 * account read and change its row through the context.
 */
#include "server/shared/progress.h"

#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/rules/hero_family.h"
#include "core/store/net_data_util.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

constexpr int kStageIdBase = 100000;

}  // namespace

// Stage 12 has the id "100012", and `StageNumber` takes the base off again to get 12.
std::string StageId(int number) {
    return std::to_string(kStageIdBase + number);
}

int StageNumber(std::string_view stageId) {
    return ParseInt(stageId) - kStageIdBase;
}

bool HasReached(Context& context, std::string_view stageId) {
    return StageNumber(context.Info().playable_stage) >= StageNumber(stageId);
}

bool IsUnlocked(Context& context, UnLockType feature) {
    return !Unlocks::IsLocked(feature, context.Info().playable_stage);
}

void RequireUnlocked(Context& context, UnLockType feature, std::string_view code) {
    Require(IsUnlocked(context, feature), code);
}

// The guard keeps its own copy of the code, since it can run after the text behind the view is
// gone.
Feature::Guard Unlocked(UnLockType feature, std::string_view code) {
    return [feature, code = std::string(code)](Context& context) { RequireUnlocked(context, feature, code); };
}

BigInteger GoldPerKill(const StageData& stage, int wave) {
    // The growth is in percent for each wave after the first: wave 1 adds nothing, and a growth of
    // 5 at wave 11 gives 5 * 10 * 0.01 = 0.5, half the base gold on top.
    const float raise = stage.enemy_gold_growth * static_cast<float>(wave - 1) * 0.01f;
    return stage.enemy_gold + CommonUtil::Multiply(stage.enemy_gold, raise);
}

BigInteger BestGoldPerKill(Context& context) {
    const PlayerInfoData& info = context.Info();
    return GoldPerKill(*context.tables.Get<StageData>(info.playable_stage), info.playable_wave);
}

Drops GrantFirstClearReward(Context& context, const StageData& stage) {
    // An amount lies between the first and the last number of its column.
    const auto roll = [&](const std::vector<int>& range) {
        // An empty column pays 0. A column of 5 and 10 asks for `Range(5, 11)`, and one with a
        // single 5 for `Range(5, 6)`.
        return range.empty() ? 0 : context.random.Range(range.front(), range.back() + 1);
    };
    Drops reward = Grant(context, "dia", roll(stage.reward_dia));
    return reward += Grant(context, E::ItemType::chip, stage.reward_chip_id, roll(stage.reward_chip));
}

void AddExp(Context& context, const BigInteger& amount) {
    PlayerInfoData& info = context.Info();
    info.exp += amount;
    // The level follows from the total experience, so one large amount can raise it by several
    // levels.
    const int level = NetDataUtil::AccountLevel(info.exp, context.tables);
    if (level > info.level) {
        // `std::exchange` stores the new level and hands back the old one, so going from 3 to 5
        // counts 2.
        AddGoal(context, E::GoalType::PLAYER_STATUS, "LEVEL", level - std::exchange(info.level, level));
    }
}

Row<PlayerCharacterData> FindHeroOfFamily(Context& context, const CharacterData& hero) {
    return context.rows.FindIf<PlayerCharacterData>([&](const PlayerCharacterData& owned) {
        const auto row = context.tables.Get<CharacterData>(owned.data_id);
        return IsSameFamilyKey(FamilyOf(row->anim_controller_name), FamilyOf(hero.anim_controller_name));
    });
}

}  // namespace asteron::server
