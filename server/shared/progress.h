// How far an account has come: stages, experience and heroes.
#pragma once

#include <string>
#include <string_view>

#include "core/rules/unlocks.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"

namespace asteron::server {

/// The id of the main stage with this number, counted from 1.
std::string StageId(int number);
int StageNumber(std::string_view stageId);
/// Whether the account's furthest stage is this one or a later one.
bool HasReached(Context& context, std::string_view stageId);

/// The answer to an action of a feature that the account's road has not opened yet.
inline constexpr std::string_view kLockedFeature = "ERROR_INVALID_STAGE_NUM";

/// Whether the account has cleared the stage that opens the feature, as the game's locks have it.
bool IsUnlocked(Context& context, UnLockType feature);
void RequireUnlocked(Context& context, UnLockType feature, std::string_view code = kLockedFeature);
/// The feature's lock, for `Feature::GuardedBy`. What only shows the feature's state stays open, since the game start
/// reads it for every account.
Feature::Guard Unlocked(UnLockType feature, std::string_view code = kLockedFeature);

/// What a normal enemy pays, without buffs.
BigInteger GoldPerKill(const StageData& stage, int wave);
/// The same at the account's furthest wave.
BigInteger BestGoldPerKill(Context& context);

/// The dia and the chips that a stage or a story episode pays once.
Drops GrantFirstClearReward(Context& context, const StageData& stage);

/// Raises the account level too, and counts the levels gained.
void AddExp(Context& context, const BigInteger& amount);

/// The owned hero of the same family as `hero`, in whatever grade; none when the account lacks it.
Row<PlayerCharacterData> FindHeroOfFamily(Context& context, const CharacterData& hero);

}  // namespace asteron::server
