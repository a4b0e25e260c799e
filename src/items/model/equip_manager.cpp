/*
 * Holds the infos of all table rows in three dictionaries and links the player's rows to them.
 * Init has to run first, since the static lookups read the lists it builds. Refresh walks the
 * stored rows and hands each to the info it belongs to, while LinkCharEquips takes exclusive
 * equipment straight from an answer. Both ways end in the info's own update, which for exclusive
 * equipment calls back into Verify.
 */
#include "items/model/equip_manager.h"

#include <algorithm>

#include "base/strings.h"
#include "core/rules/hero_family.h"
#include "core/rules/small_helpers.h"
#include "core/schema/json_convert.h"
#include "core/store/rows.h"
#include "items/model/equip_utility.h"
#include "net/sync/play_ledger.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// The first info whose `property` has this value; none in no list.
template <class Info, class Value, class Property>
Row<Info> FindInfo(const std::vector<Row<Info>>* list, const Value& value, Property property) {
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find(*list, value, property);
    return found != list->end() ? *found : nullptr;
}

}  // namespace

void EquipManager::Init() {
    equipDic.clear();
    for (const auto& row : AllRows<EquipData>()) {
        equipDic[row->type].push_back(MakeRow(EquipInfo(row)));
    }
    charEquipDic.clear();
    for (const auto& row : AllRows<CharacterEquipData>()) {
        // Keys go in lower case, and each lookup by key lowers its own, so the case used in the
        // player's rows makes no difference.
        charEquipDic[ToLower(row->key)].push_back(MakeRow(CharEquipInfo(row)));
    }
    relicDic.clear();
    for (const auto& row : AllRows<RelicData>()) {
        relicDic[row->attribute].push_back(MakeRow(RelicInfo(row)));
    }
    if (NoticeManager::instance) {
        NoticeManager::instance->InitForEquipContents();
    }
    NoticeManager::Refresh(NType::Equip_);
}

void EquipManager::Refresh() {
    Refresh(E::ItemType::equip);
    Refresh(E::ItemType::character_equip);
    Refresh(E::ItemType::relic);
}

void EquipManager::Refresh(E::ItemType type) {
    switch (type) {
        case E::ItemType::equip:
            for (const auto& row : AllRows<PlayerEquipData>()) {
                UpdateEquipInfo(row);
            }
            break;
        case E::ItemType::character_equip:
            for (const auto& row : AllRows<PlayerCharEquipData>()) {
                UpdateCharEquipInfo(row);
            }
            break;
        case E::ItemType::relic:
            for (const auto& row : AllRows<PlayerRelicData>()) {
                UpdateRelicInfo(row);
            }
            break;
        default:
            Equip::Log::Error("The type({0}) was not found.. failed refresh", Format("<color=red>{0}</color>", type));
    }
}

void EquipManager::UpdateEquipInfo(const Row<PlayerEquipData>& row) {
    const auto equip = FindRow<EquipData>(row->equip_id);
    // A temporary row is already linked by SetCount, and passing it on could put it in the place
    // of the server's row.
    if (!equip || Equip::Utility::IsTemporary(*row)) {
        return;
    }
    if (const auto info = FindInfo(equipDic.Find(equip->type), equip->id, &EquipInfo::EquipTID)) {
        info->Update(row);
    }
}

void EquipManager::UpdateCharEquipInfo(const Row<PlayerCharEquipData>& row) {
    // The grade picks the info: after an upgrade the row goes to the info of the new grade, whose
    // Update unlinks the old one.
    if (const auto info = FindInfo(charEquipDic.Find(ToLower(row->data_id)), row->grade, &CharEquipInfo::Grade)) {
        info->Update(*row);
    }
}

void EquipManager::UpdateRelicInfo(const Row<PlayerRelicData>& row) {
    const auto relic = FindRow<RelicData>(row->relic_id);
    if (!relic) {
        return;
    }
    if (const auto info = FindInfo(relicDic.Find(relic->attribute), relic->id, &RelicInfo::RelicTID)) {
        info->UpdatePlayerRelicData(row);
    }
}

const EquipInfoList& EquipManager::GetEquipInfoList(const std::string& part) {
    static const EquipInfoList kNone;
    const EquipInfoList* list = Instance().equipDic.Find(part);
    return list ? *list : kNone;
}

Row<EquipInfo> EquipManager::GetEquipInfo(const std::string& equipTID) {
    const auto equip = FindRow<EquipData>(equipTID);
    return equip ? FindInfo(&Instance().equipDic.at(equip->type), equipTID, &EquipInfo::EquipTID) : nullptr;
}

Row<EquipInfo> EquipManager::GetEquipInfo(const std::string& part, const std::string& equipUID) {
    // equipUID must not be empty: unowned pieces answer with an empty id, and the first of them
    // would match.
    return FindInfo(&Instance().equipDic.at(part), equipUID, &EquipInfo::EquipUID);
}

// The grades of one part have consecutive ids.
Row<EquipInfo> EquipManager::GetNextGradeEquipInfo(const std::string& part, const std::string& equipTID) {
    // Id "104" leads to "105". The search stays within the part, so an id that runs over into
    // another part gives none.
    return FindInfo(&Instance().equipDic.at(part), std::to_string(ParseInt(equipTID) + 1), &EquipInfo::EquipTID);
}

Row<CharEquipInfo> EquipManager::GetCharEquipInfo(const std::string& key, int grade) {
    return FindInfo(&Instance().charEquipDic.at(ToLower(key)), grade, &CharEquipInfo::Grade);
}

const RelicInfoList& EquipManager::GetRelicInfoList(const std::string& attribute) {
    static const RelicInfoList kNone;
    if (attribute.empty()) {
        Equip::Log::Error("Null or Empty");
        return kNone;
    }
    return Instance().relicDic.at(attribute);
}

Row<CharEquipInfo> EquipManager::GetCharEquipInfo(std::string charType) {
    if (!Contains(charType, "_")) {
        // The underscore keeps a shorter name from matching inside a longer one: "Ri_" is not in
        // "RiZuru_", though "Ri" is.
        charType += "_";
    }
    for (const auto& [key, grades] : Instance().charEquipDic) {
        // The grades of one key share their owner, so the first speaks for the list. With grade 2
        // of 3 held the answer is grade 2, with none held grade 1.
        const std::string owner = grades.front()->CharType();
        if (IsOfFamily(owner, charType) || CommonUtil::Contains(owner, charType)) {
            const auto held = FindInfo(&grades, true, &CharEquipInfo::IsHaving);
            return held ? held : FindInfo(&grades, 1, &CharEquipInfo::Grade);
        }
    }
    Equip::Log::Error("해당 타입의 전용 장비가 테이블에 정의 되어 있지 않습니다.. ({0})", charType);
    return nullptr;
}

bool EquipManager::LinkCharEquips(const Json& rows) {
    for (const auto& row : FromJson<std::vector<PlayerCharEquipData>>(rows)) {
        if (const auto info = GetCharEquipInfo(row.data_id, row.grade)) {
            info->Update(row);
        }
    }
    // Tells whether the answer held rows, not whether they found an info; a grade that the tables
    // lack is passed over.
    return !rows.IsEmpty();
}

// Does more than check: other grades lose their link and the row they held is blanked, so
// CharEquipInfo::Update calls it before it writes the new values.
bool EquipManager::Verify(const CharEquipInfo& info) {
    const auto* grades = Instance().charEquipDic.Find(ToLower(info.TID()));
    if (!grades) {
        return false;
    }
    for (const auto& other : *grades) {
        if (other->Grade() != info.Grade()) {
            other->Remove();
        }
    }
    return true;
}

void EquipManager::AddUpgradeInfo(const std::string& equipTID, int level) {
    // Holds the level itself, not the number gained, so for one id a later call replaces the
    // earlier: 5, then 6, leaves 6.
    PlayLedger::Current().equipUpgradeDic[equipTID] = level;
}

}  // namespace asteron
