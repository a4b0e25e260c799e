/*
 * Queues announcements of rare drops and words them for the banner. Push sorts a unit into the
 * player's own queue or the server's, and Pop empties the player's queue before it touches the
 * other. GetString looks up the item's row each time to find its grade and name.
 */
#include "social/chat/broad_cast.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

struct ItemWords {
    std::string grade;
    std::string name;
};

/// Empty for an item that has no row, or is of a kind that is not announced.
ItemWords WordsFor(E::ItemType type, const std::string& value) {
    // Every pet marble gets the same words; the row only proves that the item exists.
    if (type == E::ItemType::pet_marble && FindRow<PetMarbleData>(value)) {
        return {"U등급", "펫 구슬"};
    }
    if (type == E::ItemType::character_equip) {
        // Matched by the row's key field through a search, unlike the other two kinds, which are
        // found directly by value.
        const auto equip = FindRowIf<CharacterEquipData>([&](const auto& row) { return row.key == value; });
        return equip ? ItemWords{"L등급", ToText(equip->name_text_id)} : ItemWords{};
    }
    const auto equip = type == E::ItemType::equip ? FindRow<EquipData>(value) : nullptr;
    // The grade is put before the suffix, so "A" reads "A등급".
    return equip ? ItemWords{equip->grade + "등급", ToText(equip->name_text_id)} : ItemWords{};
}

}  // namespace

std::string BroadCast::Unit::GetString() const {
    const ItemWords item = WordsFor(item_type, item_value);
    return Format("<color=cyan>{0}</color>님이 <color={1}>{2} {3}</color>을 획득하셨습니다 !!",
                  EscapeRichText(nickname), item_type == E::ItemType::pet_marble ? "orange" : "yellow", item.grade,
                  item.name);
}

std::string BroadCast::Unit::ToString() const {
    return Format("[BROADCAST] Unit({0}/{1}/{2}/{3}/{4})", score, pid, nickname, item_type, item_value);
}

void BroadCast::Push(const Unit& unit, bool isForced) {
    if (isForced) {
        // The player's own units skip both checks, so two equal ones are both shown.
        clientQueue.push_back(unit);
    } else if (unit.pid != PlayerInfo()->pid && cachingDic.insert(unit.score).second) {
        // The score is recorded only for other players' units, as the player check comes first. It
        // stays recorded after Pop, so a repeat is dropped even when the first has already been
        // shown.
        severQueue.push_back(unit);
    }
}

std::optional<BroadCast::Unit> BroadCast::Pop() {
    if (!IsValid()) {
        return std::nullopt;
    }
    // Reached only when one queue holds a unit, so front is valid on the chosen one.
    std::deque<Unit>& queue = clientQueue.empty() ? severQueue : clientQueue;
    const Unit next = queue.front();
    queue.pop_front();
    return next;
}

}  // namespace asteron
