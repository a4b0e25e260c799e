// The counters behind quests, achievements, missions and passes. The client counts the same things for itself and
// never uploads them, so a handler must add exactly what the client adds after its answer.
#pragma once

#include <string_view>

#include "core/schema/enums.h"
#include "server/context.h"

namespace asteron::server {

void AddGoal(Context& context, E::GoalType type, std::string_view value = "COUNT", const BigInteger& amount = 1);
BigInteger GoalValue(Context& context, E::GoalType type, std::string_view value = "COUNT");

/// Takes a level that the client has bought, and counts the gain. One that is not higher was reported before.
void RaiseLevel(Context& context, int& level, int reportedLevel, E::GoalType type);

/// Every counter, by the name of its type and its value.
const Json& AllGoals(Context& context);

}  // namespace asteron::server
