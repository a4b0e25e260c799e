#include "tools/table-gen/difficulty.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace asteron::tablegen {
namespace {

struct Milestone {
    int stage;
    Difficulty difficulty;
};

// The milestones follow the hero table. A grade up makes a hero ten times as strong within a few stat levels, so the
// road climbs steeply for eight stages after the end of each grade.
constexpr Milestone kMilestones[] = {
    {1, {2100, 2, 24}},
    {2, {3100, 3, 190}},
    {3, {6300, 6, 1200}},
    {5, {3.6e4, 25, 1.2e4}},
    {10, {2.5e5, 200, 8e4}},
    {15, {5.9e5, 540, 2.2e5}},
    {25, {1.8e6, 1300, 5e5}},  // end of grade 1
    {33, {5.4e7, 2.8e4, 1.2e7}},
    {70, {4.5e10, 8.9e6, 9e9}},  // end of grade 2
    {78, {1.3e12, 1.9e8, 1.7e11}},
    {120, {7.3e14, 5.3e10, 8.1e13}},  // end of grade 3
    {128, {2e16, 1.2e12, 1.6e15}},
    {175, {1.2e19, 4.5e14, 8.6e17}},  // end of grade 4
    {183, {2.8e20, 9.3e15, 1.8e19}},
    {230, {1.9e23, 4.4e18, 1.1e22}},  // end of grade 5
    {238, {5e24, 9.3e19, 2.1e23}},
    {290, {4.6e27, 5.3e22, 1.5e26}},  // end of grade 6
    {298, {1.1e29, 1.2e24, 2.5e27}},
    {kLastStage, {2.3e32, 7.8e26, 9.7e29}},  // end of grade 7
};

}  // namespace

Difficulty DifficultyAt(int stage) {
    const Milestone* to = std::find_if(std::next(std::begin(kMilestones)), std::prev(std::end(kMilestones)),
                                       [stage](const Milestone& milestone) { return milestone.stage >= stage; });
    const Milestone* from = std::prev(to);
    const double share = static_cast<double>(stage - from->stage) / (to->stage - from->stage);
    const auto between = [&](double Difficulty::* value) {
        return from->difficulty.*value * std::pow(to->difficulty.*value / from->difficulty.*value, share);
    };
    return {between(&Difficulty::bossHealth), between(&Difficulty::enemyAttack), between(&Difficulty::killGold)};
}

}  // namespace asteron::tablegen
