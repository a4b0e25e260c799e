/*
 * Joins table rows with the player's rows for common equipment, exclusive equipment and relics,
 * and answers questions of cost and state from the pair. Setters write through the link into the
 * player's row. Common equipment may hang on a temporary row until the server's arrives, while
 * exclusive equipment has an info for each grade and moves the link from one to the next.
 */
#include "items/model/equip_info.h"

#include <algorithm>

#include "core/rules/growth.h"
#include "core/rules/item_costs.h"
#include "core/rules/wallet.h"
#include "core/store/rows.h"
#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"
#include "ui/display_sprites.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

constexpr std::string_view kLastGrade = "UUU";
// The table id follows it: piece "12" gets "temp_12". SetCount and Update have to build the id
// alike, or the row would not be found for removal.
constexpr const char* kTemporaryPrefix = "temp_";

}  // namespace

EquipInfo::EquipInfo(Row<EquipData> data) : equipData(std::move(data)) {
    Update();
}

EquipInfo::EquipInfo(Row<PlayerEquipData> owned)
    : equipData(owned ? Equip::Utility::FindData(owned->equip_id) : nullptr), playerEquipData(owned) {}

std::string EquipInfo::Name() const {
    return equipData ? ToText(equipData->name_text_id) : "";
}

Sprite EquipInfo::Icon() const {
    return equipData ? CommonUtil::GetSprite(equipData->icon_name, E::AtlasType::EquipUI) : Sprite();
}

int EquipInfo::Priority() const {
    return Equip::Utility::GetPriority(*this);
}

Color EquipInfo::GradeColor() const {
    return Equip::Utility::GetGradeColor(*this);
}

bool EquipInfo::IsEquip() const {
    // A bare part has no worn id and an unowned piece no row id; without the empty test the two
    // would compare equal and the piece would pass as worn.
    const std::string& worn = Equip::Utility::WornId(EquipType());
    return !worn.empty() && worn == EquipUID();
}

bool EquipInfo::IsLastGrade() const {
    return Grade() == kLastGrade;
}

bool EquipInfo::IsFullStack() const {
    return Count() >= CommonUtil::kCopiesPerComposition;
}

bool EquipInfo::IsTemporary() const {
    return playerEquipData && Equip::Utility::IsTemporary(*playerEquipData);
}

void EquipInfo::Update() {
    Update(Equip::Utility::FindPlayerData(EquipTID()));
}

void EquipInfo::Update(Row<PlayerEquipData> row) {
    playerEquipData = std::move(row);
    // Every stored row adds its bonus, so the temporary one goes once the server's is stored under its own id. A reward
    // may have given the temporary row that id already, without moving it.
    if (const auto stored = playerEquipData ? FindRow<PlayerEquipData>(playerEquipData->id) : nullptr;
        stored && !IsTemporary()) {
        playerEquipData = stored;
        ClientStore().Remove<PlayerEquipData>(kTemporaryPrefix + EquipTID());
    }
}

void EquipInfo::SetLevel(int level) {
    if (playerEquipData) {
        playerEquipData->level = level;
    }
}

void EquipInfo::UseCount(int copies) {
    if (!playerEquipData) {
        Equip::Log::Error("Null PlayerEquipData({0})", EquipTID());
        return;
    }
    // Stops at 0: using 5 of 3 copies leaves 0, not -2.
    playerEquipData->count = std::max(playerEquipData->count - copies, 0);
}

bool EquipInfo::SetCount(int copies) {
    if (!playerEquipData) {
        Update();  // a reward may have brought the first copy since the rows were last linked
    }
    if (playerEquipData) {
        playerEquipData->count += copies;
        return false;
    }
    // Reached when the store has no row either. SetCount(2) then creates a row with 2 copies and
    // answers true; a following SetCount(3) raises it to 5 and answers false.
    playerEquipData = PutRow(
        PlayerEquipData{.id = kTemporaryPrefix + EquipTID(), .equip_id = EquipTID(), .level = 1, .count = copies});
    return true;
}

std::string EquipInfo::ToString() const {
    return Format("EQUIP[TID({0})/Type({1})/G({2})/Lv({3}/Name({4}))/UID({5})]", EquipTID(), EquipType(), Grade(),
                  Level(), Name(), EquipUID());
}

CharEquipInfo::CharEquipInfo(Row<CharacterEquipData> row)
    : data(row), pData(Equip::Utility::FindPlayerData(row->key, row->grade)) {}

CharEquipInfo::CharEquipInfo(Row<PlayerCharEquipData> owned)
    : data(Equip::Utility::FindData(owned->data_id, owned->grade)), pData(owned) {}

std::string CharEquipInfo::Name() const {
    return data ? ToText(data->name_text_id) : "";
}

Sprite CharEquipInfo::Icon() const {
    return data ? Equip::Utility::GetCharEquipIcon(*data) : Sprite();
}

// The row comes by value because Verify may blank the stored row it was read from, through the
// grade that held it until now. Going from grade 2 to 3, Verify makes the grade 2 info let go,
// then this info, still unlinked, puts the values in the store. A failed Verify is logged and the
// update goes on.
void CharEquipInfo::Update(PlayerCharEquipData row) {
    if (!EquipManager::Verify(*this)) {
        Equip::Log::Error("Failed Verify({0})", ToString());
    }
    if (pData) {
        // An answer may have replaced the linked row, and it is the stored one that the stats read.
        if (const auto stored = FindRow<PlayerCharEquipData>(row.id)) {
            pData = stored;
        }
        *pData = std::move(row);
        return;
    }
    pData = PutRow(std::move(row));
    // Each grade has its own info, so an upgrade also gets here as a first link; the grade tells a
    // first piece from it.
    if (pData->grade <= 1) {
        NoticeManager::UpdateCharEquipNoti(pData->data_id);
    }
}

void CharEquipInfo::Remove() {
    // Writes through the link, so the row itself is blanked except for the level. The info then
    // reads as not owned, with count and level 0.
    if (pData) {
        *pData = {.grade = 1, .level = pData->level};
        pData = nullptr;
    }
}

std::string CharEquipInfo::ToString() const {
    return Format("CHAR_EQUIP[Name({0})/TID({1})/G({2})/Count({3}/UID({4}))]", Name(), TID(), Grade(), Count(), UID());
}

RelicInfo::RelicInfo(Row<RelicData> data)
    : relicData(data),
      playerRelicData(FindRowIf<PlayerRelicData>([&](const auto& row) { return row.relic_id == data->id; })) {}

void RelicInfo::SetLevel(int level) {
    if (playerRelicData) {
        playerRelicData->level = level;
    }
}

float RelicInfo::GetTotalStat() const {
    return relicData ? CommonUtil::GetGrowthValuePer(relicData->status_val, relicData->status_growth, Level(), 1) : 0;
}

BigInteger RelicInfo::StoneCost() const {
    return CommonUtil::GetRelicStoneCost(*relicData, Level());
}

int RelicInfo::CopiesNeeded() const {
    return CommonUtil::GetRelicCopiesNeeded(Level());
}

std::string RelicInfo::StoneTID(const std::string& stoneKind) const {
    return CommonUtil::GetUseStoneTIDByRelicType(RelicType(), stoneKind);
}

bool RelicInfo::HasStones(const std::string& stoneKind) const {
    return StoneCost() <= CommonUtil::GetPlayerStoneCount(StoneTID(stoneKind));
}

bool RelicInfo::CanLevelUp(const std::string& stoneKind) const {
    // The order matters: without a table row MaxLevel is 0, IsComplete is true and the chain stops
    // before HasStones, whose StoneCost needs relicData.
    return IsHaving() && !IsComplete() && HasStones(stoneKind) && Count() >= CopiesNeeded();
}

void RelicInfo::UpdatePlayerRelicDataByLvUp(const PlayerRelicData& row) {
    if (playerRelicData) {
        playerRelicData->level = row.level;
        playerRelicData->count = row.count;
    }
}

}  // namespace asteron
