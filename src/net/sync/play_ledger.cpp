/*
 * Holds what the current session has earned and bought, and takes off what a sync has settled.
 * Buff seconds and quest gold shrink by the counts in the answer's payload, while kills, lab
 * changes and upgrades are settled against the copy that was sent. Either way, progress made while
 * the sync was under way stays for the next one.
 */
#include "net/sync/play_ledger.h"

#include <algorithm>

#include "base/format.h"
#include "base/runs.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/battle.h"
#include "core/store/rows.h"
#include "net/net_connection.h"

namespace asteron {
namespace {

using Levels = OrderedMap<std::string, int>;

// Drops a level only if it is still the one sent: sent 5 and now 7 keeps 7, which the server has
// yet to hear.
void EraseUnchanged(Levels& levels, const Levels& sent) {
    for (const auto& [id, level] : sent) {
        if (levels.ValueOr(id, -1) == level) {
            levels.erase(id);
        }
    }
}

template <class T>
void EraseFirst(std::vector<T>& list, size_t count) {
    // The cap covers a list that is now shorter than the count, as after a new session emptied the
    // ledger.
    list.erase(list.begin(), list.begin() + std::min(count, list.size()));
}

void AcknowledgeLabChanges(PlayLedger& ledger, const PlayLedger& sent) {
    EraseFirst(ledger.lstAmpleLabPacket, sent.lstAmpleLabPacket.size());
    if (ledger.last_change_idx < 0) {
        return;
    }
    for (const Row<PlayerAmpleInfoData>& lab : AllRows<PlayerAmpleInfoData>()) {
        // The index counts from 0, so a last index of 2 removes three entries, from each lab
        // alike.
        EraseFirst(lab->ample_list, ledger.last_change_idx + 1);
    }
    // The lists now begin at the first unused entry; keeping the old index would remove unused
    // entries with the next answer.
    ledger.last_change_idx = -1;
}

}  // namespace

std::string AmpleLabPacket::ToString() const {
    return Format("AmplePacket({0}/{1}/{2})", slot, ample_idx, prob_id);
}

PlayLedger& PlayLedger::Current() {
    static PlayLedger ledger;
    static std::string session;
    [[maybe_unused]] static const bool forgetsAtRunEnd = (Runs::AtEnd([] {
                                                              ledger = {};
                                                              session.clear();
                                                          }),
                                                          true);
    // Checked on each access, so the old ledger goes at the first call after the key changes.
    if (session != NetConnection::sessionKey) {
        session = NetConnection::sessionKey;
        ledger = {};
    }
    return ledger;
}

void PlayLedger::AcknowledgeBuffs(const Json& payload) {
    for (const Json& counted : payload["player_account_info"]["buff"].Items()) {
        const std::string id = counted["id"].AsString();
        const int seconds = counted["spend_sec"].AsInt();
        if (seconds < 1) {
            continue;
        }
        // Subtracts instead of erasing: 12 seconds held and 10 counted leaves 2 to send.
        if (int* spent = spendBuffTimeDic.Find(id)) {
            *spent -= seconds;
        }
        if (const Row<PlayerBuffData> buff = FindRow<PlayerBuffData>(id)) {
            buff->sec -= seconds;
            if (buff->sec == 0) {
                spendBuffTimeDic.erase(id);
            }
        }
    }
}

void PlayLedger::AcknowledgeQuestGold(const Json& payload) {
    if (payload["quests"].IsNull()) {
        return;
    }
    for (const Json& counted : payload["quests"].Items()) {
        const int level = counted["level"].AsInt();
        OrderedMap<int, int>* rounds = totalEarnGoldDic.Find(counted["quest_id"].AsString());
        // A level that is not held starts at 0 here, and the erase removes it again.
        if (rounds && ((*rounds)[level] -= counted["count"].AsInt()) <= 0) {
            rounds->erase(level);
        }
    }
    totalEarnGoldValue = BigInteger::Max(totalEarnGoldValue - payload["quest_total_gold"].AsBigInteger(), 0);
}

void PlayLedger::AcknowledgeKills(const PlayLedger& sent) {
    killAlbacoinValue = BigInteger::Max(killAlbacoinValue - sent.killAlbacoinValue, 0);
}

void PlayLedger::AcknowledgePurchases(const PlayLedger& sent) {
    AcknowledgeLabChanges(*this, sent);
    EraseUnchanged(equipUpgradeDic, sent.equipUpgradeDic);
    EraseUnchanged(charLevelUpgradeDic, sent.charLevelUpgradeDic);
    // Indexing creates an empty map for a hero no longer in the ledger; the check for empty
    // removes it.
    for (const auto& [heroId, stats] : sent.statUpgradeDic) {
        EraseUnchanged(statUpgradeDic[heroId], stats);
        if (statUpgradeDic[heroId].empty()) {
            statUpgradeDic.erase(heroId);
        }
    }
}

}  // namespace asteron
