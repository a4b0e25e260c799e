/*
 * Builds a JSON record of the player's team as parallel arrays and sends it to the server. Both
 * builders start from the worn equipment and then append one hero at a time through AddHero; they
 * differ only in whether the heroes come from given rows or from the units in the fight. Without a
 * current team, the second still returns the equipment, with empty hero arrays.
 */
#include "battle/team/team_profile.h"

#include "battle/team/hero_team.h"
#include "battle/units/base_character_info.h"
#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "net/net_connection.h"

namespace asteron {
namespace {

// Every array exists from the start, so a reader finds each key even when nothing was added.
Json EmptyRecord() {
    Json record = Json::Object();
    for (const char* key : {"char_levels", "char_powers", "char_data_ids", "char_costume_ids", "equip_ids",
                            "equip_levels", "char_equip_ids", "char_equip_grades", "char_equip_levels"}) {
        record.Set(key, Json::Array());
    }
    return record;
}

void AddCostume(Json& record, const std::string& dataId) {
    if (const auto hero = FindRowIf<PlayerCharacterData>([&](const auto& owned) { return owned.data_id == dataId; })) {
        // The hero's costume_id names an owned costume row, and that row's own costume_id is what
        // goes into the record. A hero without such a row adds an empty value, which keeps the
        // later positions aligned.
        const auto costume = FindRow<PlayerCostumeData>(hero->costume_id);
        record["char_costume_ids"].Add(costume ? Json(costume->costume_id) : Json());
    }
}

void AddExclusiveEquipment(Json& record, const std::string& dataId) {
    const auto hero = GetRow<CharacterData>(dataId);
    for (const auto& owned : AllRows<PlayerCharEquipData>()) {
        // An owned piece is matched by key and grade together, since either alone could fit
        // another row.
        const auto row = FindRowIf<CharacterEquipData>(
            [&](const auto& equip) { return equip.key == owned->data_id && equip.grade == owned->grade; });
        if (row && IsOfFamily(hero->anim_controller_name, row->controller_name)) {
            record["char_equip_ids"].Add(row->sequence);
            record["char_equip_grades"].Add(owned->grade);
            record["char_equip_levels"].Add(owned->level);
            // The first fitting piece wins, so a hero adds at most one. A hero without one adds
            // nothing: if only the third hero has a piece, it lands at position 0.
            return;
        }
    }
}

// The level is passed separately because a unit in the fight carries its own, while the power is
// computed from the owned row.
void AddHero(Json& record, const std::string& dataId, int level, const Row<PlayerCharacterData>& owned) {
    record["char_levels"].Add(level);
    record["char_powers"].Add(CommonUtil::GetFinalPower(owned));
    record["char_data_ids"].Add(dataId);
    AddCostume(record, dataId);
    AddExclusiveEquipment(record, dataId);
}

Json RecordOfWornEquipment() {
    Json record = EmptyRecord();
    const auto account = PlayerInfo();
    for (const std::string& uid : {account->glove, account->eyewear, account->in_ear, account->body_armor}) {
        // Empty slots are skipped, so a position doesn't tell the slot: without a glove, the
        // eyewear comes first. Ids and levels still pair up.
        if (const auto worn = FindRow<PlayerEquipData>(uid)) {
            record["equip_ids"].Add(worn->equip_id);
            record["equip_levels"].Add(worn->level);
        }
    }
    return record;
}

}  // namespace

Json GetPlayerSimpleInfo(const std::vector<Row<PlayerCharacterData>>& heroes) {
    Json record = RecordOfWornEquipment();
    for (const auto& hero : heroes) {
        AddHero(record, hero->data_id, hero->level, hero);
    }
    return record;
}

Json GetPlayerSimpleInfo() {
    Json record = RecordOfWornEquipment();
    for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
        AddHero(record, unit->id, unit->characterLevel, GetRow<PlayerCharacterData>(unit->playerCharacterId));
    }
    return record;
}

void SendPlayerSimpleInfo(Json info) {
    NetConnection::NewRequest("set_player_simple_info").SetParams({{"info", std::move(info)}}).Call();
}

}  // namespace asteron
