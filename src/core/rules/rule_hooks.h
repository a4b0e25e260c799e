// How the rules reach the features above them. The application connects these; unconnected, the events go unheard and
// the sources answer as if no fight, event or counter existed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "core/schema/enums.h"
#include "core/schema/records/skills.h"
#include "core/store/row.h"

namespace asteron {

struct PlayerCharacterCardData;

/// Percent points of final damage by hero family, and in some tables by "All" or an attribute's name.
using FinalDamageTable = OrderedMap<std::string, float>;

/// A hero unit in the running fight.
struct FightingHero {
    std::string playerCharacterId;
    /// The stage passives of its second skill; empty when it has none.
    std::vector<S::SkillPassiveStruct> passives;
};

/// What the rules announce.
struct RuleEvents {
    /// An achievement counter grows: its goal, its key and the amount.
    Event<E::GoalType, const std::string&, int> goalAdvanced;

    /// The red dots of the equipment screens, or of the gacha, must be refreshed.
    Event<> equipNoticesChanged;
    Event<> gachaNoticesChanged;

    /// The first copy of an item has arrived; each gives the item's table key.
    Event<const std::string&> equipGained;
    Event<const std::string&> characterEquipGained;
    Event<const std::string&> relicGained;
    /// The new row of a buff card, and whether the card is to be marked as new.
    Event<const Row<PlayerCharacterCardData>&, bool> cardGained;

    /// The fighting heroes must recompute their stats.
    Event<> heroStatsChanged;

    /// The experience bar must be redrawn.
    Event<> expChanged;
    /// Experience and level are up to date: time to check the "PLAYER_STATUS" goals of the main quest and the passes,
    /// and the passes' red dots.
    Event<> playerStatusChanged;

    /// A text for a toast.
    Event<const std::string&> toastWanted;
};

/// What the rules ask.
struct RuleSources {
    /// The battle team's units, else the rush tower's main unit alone.
    std::function<std::vector<FightingHero>()> fightingHeroes = [] { return std::vector<FightingHero>(); };
    /// The battle team's preset number; none without a battle team.
    std::function<std::optional<int>()> presetInPlay = [] { return std::optional<int>(); };
    /// That of the first scene that exists among the stage, the rush tower, the gold land and the deal rank.
    std::function<E::PetPresetType()> petPresetInPlay = [] { return E::PetPresetType::None; };

    /// The damage formula's tables of the exclusive equipment and of the lab.
    std::function<FinalDamageTable()> characterEquipFinalDamage = [] { return FinalDamageTable(); };
    std::function<FinalDamageTable()> ampleLabFinalDamage = [] { return FinalDamageTable(); };

    /// The value of an achievement counter.
    std::function<BigInteger(E::GoalType, const std::string&)> goalValue = [](E::GoalType, const std::string&) {
        return BigInteger();
    };
    /// The held coins of the running collect event.
    std::function<BigInteger()> collectEventCoins = [] { return BigInteger(); };
};

namespace Rules {

RuleEvents& Events();
RuleSources& Sources();

}  // namespace Rules
}  // namespace asteron
