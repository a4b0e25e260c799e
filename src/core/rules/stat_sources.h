#pragma once

#include <vector>

#include "core/rules/rule_hooks.h"
#include "core/store/data_store.h"

namespace asteron {

struct PlayerInfoData;

namespace CommonUtil {

/// What a running fight adds to the stats of its heroes: the pet chosen for its mode, and the units' passives.
struct RunningFight {
    E::PetPresetType modePet = E::PetPresetType::None;
    std::vector<FightingHero> heroes;
};

/// What a hero's final stats are read from: the game's tables, the rows and the account row of the hero's owner, and
/// the fight that the hero is in. The client holds tables and rows in one store; the local server keeps them apart.
/// A team shown outside a fight, such as an arena team, has the default `fight`.
struct StatSources {
    const DataStore& tables;
    const DataStore& rows;
    const PlayerInfoData& info;
    RunningFight fight;
    /// Keeps `info` alive when it is a stored row, which an answer may replace while the sources are read.
    Row<PlayerInfoData> infoRow;
};

/// The client's store and the fight in play.
StatSources ClientStatSources();
/// The client's store alone, for the bonuses that no fight changes.
StatSources ClientAccountSources();

}  // namespace CommonUtil
}  // namespace asteron
