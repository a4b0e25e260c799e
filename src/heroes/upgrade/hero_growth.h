#pragma once

#include <array>
#include <string>

#include "base/big_integer.h"
#include "core/schema/enums.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterData;
struct PlayerCharacterData;

/// What one owned hero can buy with gold, and the buying itself. It is decided here: the gold leaves the wallet at once
/// and the new levels go with the next play sync. An object describes the hero as it was made, so it is made anew
/// after each purchase.
class HeroGrowth {
public:
    static constexpr int STAT_COUNT = 6;
    static constexpr int LV_UP_COUNT = 10;

    /// One stat within the hero's current level.
    struct Stat {
        /// The super-critical stats count on from the level at which grade 6 ends.
        int virtualLevel = 0;

        /// Out of `StatLevelsPerLevel`.
        int progress = 0;
        bool isFull = true;

        /// The gold of the next stat level, and of all up to the cap; 0 when full.
        BigInteger cost;
        BigInteger fillCost;
    };

    /// Up to ten levels in one payment.
    struct TenLevelPlan {
        int levels = 0;
        int statLevel = 0;
        BigInteger price;
    };

    explicit HeroGrowth(Row<PlayerCharacterData> hero);

    /// By the index of a stat: hp, attack, the two critical and the two super-critical stats.
    static E::StatType StatTypeOf(int index);

    const Stat& StatAt(int index) const { return stats.at(index); }
    int StatLevelsPerLevel() const;

    /// The critical stats grow up to grade 6, and the super-critical ones after it.
    bool Grows(int index) const;
    bool IsOverSixGrade() const;
    bool IsMaxLevel() const;

    /// Whether the player holds a jump ticket for this grade of the hero.
    bool IsEnableJump() const;

    /// One level of every stat that is not full.
    BigInteger AllStatCost() const;
    BigInteger GetNeedGoldForStatMaxLvUp() const;

    /// Filling the stats, and the next level unless this is the grade's last.
    BigInteger LevelUpPrice() const;
    TenLevelPlan Cal10LevelUp() const;
    bool CheckStatUpgradePossible(int index) const;

    /// Buys one stat level, for which the caller has checked the gold; false for a full stat.
    bool RaiseStat(int index) const;

    /// These are false, and change nothing, without the gold or the ticket.
    bool LevelUp() const;
    bool LevelUpTen() const;
    bool Jump() const;

    Row<PlayerCharacterData> hero;
    Row<CharacterData> row;

private:
    Stat Measure(int index, int progressBase) const;
    bool HasStat(int index) const;
    BigInteger StepCost(int virtualLevel) const;
    BigInteger FillCost(int from, int to) const;
    int LevelGold() const;
    void SetStatLevel(int index, int virtualLevel) const;
    void GrowTo(int statLevel, int level) const;

    /// The highest virtual level that the hero's level allows.
    int statMaxLevel = 0;
    std::array<Stat, STAT_COUNT> stats;
};

}  // namespace asteron
