/*
 * Turns the ledger, the queued events and the quest rows into the one JSON array that a sync
 * carries. Quest gold and remaining times are always in it, even with no entries, while buffs, lab
 * changes and upgrades appear only when there is something to report. The inputs are only read, so
 * building again before an acknowledgement repeats the same figures.
 */
#include "net/sync/sync_event_list.h"

#include "core/schema/json_convert.h"
#include "core/schema/rows/quests.h"
#include "net/sync/play_ledger.h"

namespace asteron {
namespace {

// Flattens quest, level and count into one entry per quest and level: a quest with rounds at
// levels 1 and 2 gives two entries. AcknowledgeQuestGold later subtracts by the same pair.
Json QuestGoldEvent(const PlayLedger& ledger) {
    Json quests = Json::Array();
    for (const auto& [questId, rounds] : ledger.totalEarnGoldDic) {
        for (const auto& [level, count] : rounds) {
            quests.Add(Json::Object({{"quest_id", questId}, {"level", level}, {"count", count}}));
        }
    }
    return Json::Object(
        {{"event_type", "QUEST_GET_GOLD"}, {"total_gold", ledger.totalEarnGoldValue}, {"quests", quests}});
}

/// Every field travels; a text that is not set goes as null.
Json QueuedEvent(const S::IngameNetEventStruct& event) {
    Json json = ToJson(event);
    // The members are edited in the JSON made for the request, so the queued event keeps its own
    // values.
    for (auto& [name, value] : json.EditMembers()) {
        if (value == Json("")) {
            value = nullptr;
        }
    }
    return json;
}

void AddSpentBuffs(Json& list, const PlayLedger& ledger) {
    for (const auto& [buffId, seconds] : ledger.spendBuffTimeDic) {
        // An entry can stand at 0 after AcknowledgeBuffs, which keeps it until the buff's own row
        // runs out.
        if (seconds >= 1) {
            list.Add(Json::Object({{"event_type", "SPEND_BUFF"}, {"buff_key", buffId}, {"spend_sec", seconds}}));
        }
    }
}

Json QuestRemainTimeEvent(const std::vector<Row<PlayerQuestData>>& quests) {
    Json running = Json::Array();
    for (const Row<PlayerQuestData>& quest : quests) {
        // Quests still at level 0 are left out, but the event goes even if none remain.
        if (quest->level >= 1) {
            running.Add(Json::Object({{"quest_id", quest->quest_id}, {"remain_time", quest->remain_time}}));
        }
    }
    return Json::Object({{"event_type", "QUEST_REMAIN_TIME"}, {"quests", running}});
}

void AddLabChanges(Json& list, const PlayLedger& ledger) {
    Json changes;
    for (const AmpleLabPacket& packet : ledger.lstAmpleLabPacket) {
        changes.Add(
            Json::Object({{"slot", packet.slot}, {"ample_idx", packet.ample_idx}, {"prob_id", packet.prob_id}}));
    }
    // The index travels only together with changes; without any, the whole event is left out.
    if (!changes.IsEmpty()) {
        list.Add(Json::Object(
            {{"event_type", "AMPLE_LAB"}, {"change", changes}, {"last_change_idx", ledger.last_change_idx}}));
    }
}

// The id's name is a parameter so that equipment and heroes share this: "equip_id" for one,
// "character_id" for the other, each beside its "level".
Json LevelEntries(const OrderedMap<std::string, int>& levels, const char* idName) {
    Json entries;
    for (const auto& [id, level] : levels) {
        entries.Add(Json::Object({{idName, id}, {"level", level}}));
    }
    return entries;
}

// One entry per hero and stat, so a hero with two raised stats appears twice.
Json StatEntries(const PlayLedger& ledger) {
    Json entries;
    for (const auto& [heroId, stats] : ledger.statUpgradeDic) {
        for (const auto& [statType, level] : stats) {
            entries.Add(Json::Object({{"character_id", heroId}, {"stat_type", statType}, {"level", level}}));
        }
    }
    return entries;
}

// Without entries no event is added, so the server gets no empty upgrade.
void AddUpgrades(Json& list, const char* eventType, const char* entriesName, const Json& entries) {
    if (!entries.IsEmpty()) {
        list.Add(Json::Object({{"event_type", eventType}, {entriesName, entries}}));
    }
}

}  // namespace

Json BuildSyncEventList(const PlayLedger& ledger, const std::vector<S::IngameNetEventStruct>& events,
                        const std::vector<Row<PlayerQuestData>>& quests) {
    // The server applies the events in the order of these calls, so moving one changes what it has
    // booked when it reaches the next. Gold comes first and upgrades last.
    Json list = Json::Array({QuestGoldEvent(ledger)});
    for (const S::IngameNetEventStruct& event : events) {
        list.Add(QueuedEvent(event));
    }
    AddSpentBuffs(list, ledger);
    list.Add(QuestRemainTimeEvent(quests));
    AddLabChanges(list, ledger);
    AddUpgrades(list, "EQUIP_UPGRADE", "equip", LevelEntries(ledger.equipUpgradeDic, "equip_id"));
    AddUpgrades(list, "CHAR_LEVEL_UPGRADE", "characters", LevelEntries(ledger.charLevelUpgradeDic, "character_id"));
    AddUpgrades(list, "STAT_UPGRADE", "stat", StatEntries(ledger));
    return list;
}

}  // namespace asteron
