#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/json.h"
#include "base/ordered_map.h"

namespace asteron {

/// One change of a lab slot.
struct AmpleLabPacket {
    /// The slot's index in decimal.
    std::string slot;
    /// Which entry of the pre-rolled list was used.
    int ample_idx = 0;
    std::string prob_id;

    std::string ToString() const;
};

/// What the player has earned, spent and bought on this side, and the server has not yet acknowledged. Features write
/// here; every sync sends all of it, and the answer takes off what the server has counted.
struct PlayLedger {
    /// The ledger of the current session. A new login starts an empty one, because it also reloads the wallet that
    /// paid for the old one.
    static PlayLedger& Current();

    /// The gold of the part-time jobs, and the rounds that earned it: quest id, then level, then count.
    BigInteger totalEarnGoldValue;
    OrderedMap<std::string, OrderedMap<int, int>> totalEarnGoldDic;

    /// The albacoin that kills have dropped here and no answer has yet acknowledged. The server books it only with
    /// the events of those kills, so a figure that it answers in the meantime lacks it.
    BigInteger killAlbacoinValue;

    /// Seconds used of each account buff.
    OrderedMap<std::string, int> spendBuffTimeDic;

    /// The lab's changes, and the index of the last pre-rolled entry they used (-1 for none). The lab rolls only while
    /// nothing is being sent.
    std::vector<AmpleLabPacket> lstAmpleLabPacket;
    int last_change_idx = -1;

    /// The latest level: of each equipment table id, of each hero, and of each hero's stats by name.
    OrderedMap<std::string, int> equipUpgradeDic;
    OrderedMap<std::string, int> charLevelUpgradeDic;
    OrderedMap<std::string, OrderedMap<std::string, int>> statUpgradeDic;

    /// Takes off the buff seconds and the quest gold that a sync answer has counted.
    void AcknowledgeBuffs(const Json& payload);
    void AcknowledgeQuestGold(const Json& payload);

    /// Takes off the albacoin of the kills that `sent`, the ledger as it was when that sync left, reported.
    void AcknowledgeKills(const PlayLedger& sent);
    /// The server's albacoin as the client must hold it: with what the kills dropped after the sync that it follows.
    BigInteger AlbacoinAfter(const BigInteger& serverFigure) const { return serverFigure + killAlbacoinValue; }

    /// Takes off the lab changes and upgrades of `sent`, the ledger as it was when that sync left. A level that has
    /// risen since then stays.
    void AcknowledgePurchases(const PlayLedger& sent);
};

}  // namespace asteron
