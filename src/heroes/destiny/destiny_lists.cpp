/*
 * Fills two recycling lists with `DestinyItemView` cells: one takes the whole buff table, the
 * other the buffs that a given set of heroes completes.
 */
#include "heroes/destiny/destiny_lists.h"

#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "engine/layout/describe.h"
#include "heroes/destiny/destiny_item_view.h"
#include "heroes/destiny/destiny_rules.h"

namespace asteron {
namespace {

void ShowBuffs(RecyclingList& list, const std::vector<Row<TeamBuffData>>& buffs, bool isModule) {
    // The callback owns a copy of `buffs`, because the vector that `Aapply` passes in is gone once
    // `Aapply` returns.
    list.Show<DestinyItemView>(
        buffs.size(), [buffs, isModule](DestinyItemView& cell, int index) { cell.Apply(*buffs.at(index), isModule); });
}

}  // namespace

DESCRIBE(DestinyTabView) {
    FIELDS(scrollRect);
}

void DestinyTabView::Apply() {
    ShowBuffs(*scrollRect, AllRows<TeamBuffData>(), /*isModule=*/false);
}

DESCRIBE(DestinyBuffModuleUI) {
    FIELDS(scrollRect, emptyNoteObj);
}

void DestinyBuffModuleUI::Aapply(std::vector<std::string> presetCharList) {
    // `Refresh` passes `charDataList` itself; the by-value parameter makes that a copy, so the
    // member is never moved into itself.
    charDataList = std::move(presetCharList);
    const auto validTeamBuffDataList = RowsWhere<TeamBuffData>([this](const TeamBuffData& buff) {
        return Destiny::IsIncludeCharInPreset(Destiny::NeededFamilies(buff), charDataList);
    });
    ShowBuffs(*scrollRect, validTeamBuffDataList, /*isModule=*/true);
    emptyNoteObj->SetActive(validTeamBuffDataList.empty());
}

}  // namespace asteron
