/*
 * Keeps every goal counter as a big integer in one JSON tree of the account's state, keyed by the
 * name of the goal type and then by the value counted.
 */
#include "server/shared/goals.h"

#include "base/enum_names.h"

namespace asteron::server {
namespace {

constexpr std::string_view kGoalsKey = "goals";

}  // namespace

void AddGoal(Context& context, E::GoalType type, std::string_view value, const BigInteger& amount) {
    Json& counter = context.State<Json>(kGoalsKey)[EnumName(type)][value];
    counter = counter.AsBigInteger() + amount;
}

BigInteger GoalValue(Context& context, E::GoalType type, std::string_view value) {
    return AllGoals(context)[EnumName(type)][value].AsBigInteger();
}

void RaiseLevel(Context& context, int& level, int reportedLevel, E::GoalType type) {
    if (reportedLevel > level) {
        // A report of 5 over a stored 3 adds 2, and sending it again adds nothing.
        AddGoal(context, type, "COUNT", reportedLevel - level);
        level = reportedLevel;
    }
}

const Json& AllGoals(Context& context) {
    return context.State<Json>(kGoalsKey);
}

}  // namespace asteron::server
