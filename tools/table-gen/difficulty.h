#pragma once

namespace asteron::tablegen {

constexpr int kLastStage = 420;

/// How hard and how rich one stage of the main road is. Other modes scale their enemies and prizes from it.
struct Difficulty {
    /// Health and shield of the boss together: about half a minute of the damage of a team that belongs there.
    double bossHealth;
    /// One hit of a normal enemy.
    double enemyAttack;
    /// The gold of one normal kill.
    double killGold;
};

/// The difficulty of a stage number from 1; beyond `kLastStage` the last slope goes on.
Difficulty DifficultyAt(int stage);

}  // namespace asteron::tablegen
