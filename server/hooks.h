// The moments at which every feature may take part. The functions of one hook must not rely on each other's order.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "core/schema/records/battle.h"

namespace asteron::server {

class Context;
class Params;

/// Functions that run one after another inside the current action; any of them may refuse it.
template <class... Args>
class Hook {
public:
    using Function = void (*)(Context&, Args...);

    void Add(Function function) { functions.push_back(function); }

    void operator()(Context& context, Args... args) const {
        for (const Function function : functions) {
            function(context, args...);
        }
    }

private:
    std::vector<Function> functions;
};

/// An account that starts with progress.
struct Sample {
    enum class Kind { Mid, Late, Rival };

    Kind kind = Kind::Rival;
    int stage = 1;  ///< The number of its furthest stage, counted from 1.
    std::string name;
};

namespace Hooks {

/// Every account, samples included, once it has its account row, its main hero and its teams.
inline constinit Hook<> newAccount;
/// After `newAccount`, once the sample has its stage, heroes and wallet.
inline constinit Hook<const Sample&> sampleAccount;
/// Once for a save file, after all rivals are made: for guilds and boards. The context is the first rival's.
inline constinit Hook<> newWorld;

/// Before an account's first action of a day, week or month, however many have passed, its very first included.
inline constinit Hook<> newDay;
inline constinit Hook<> newWeek;
inline constinit Hook<> newMonth;

/// An accepted login, with the payload of its answer.
inline constinit Hook<Json&> login;
/// Every play sync after its events, with its "prms" and the payload of its answer.
inline constinit Hook<const Params&, Json&> sync;

/// Another player looks at this account's team, with the record that they will get.
inline constinit Hook<Json&> profile;

/// A normal enemy of the main battle is put on the list: the moment to add to its drops.
inline constinit Hook<S::NetMonsterStruct&> enemyListed;
/// Once for each such enemy that is killed, with the "KILL_ENEMY" event that told of it.
inline constinit Hook<const Params&> enemyKilled;

}  // namespace Hooks
}  // namespace asteron::server
