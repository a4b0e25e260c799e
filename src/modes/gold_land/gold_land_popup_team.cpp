// The lobby's three slots and the list of heroes that fills them.
#include <algorithm>

#include "core/rules/hero_family.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "modes/gold_land/gold_land_popup.h"

namespace asteron {
namespace {

constexpr int kRaisedSlot = 1;

bool IsMainHero(const Row<PlayerCharacterData>& hero) {
    return hero && IsOfFamily(CommonUtil::GetCharacterData(hero)->anim_controller_name, kMainHeroFamily);
}

}  // namespace

void GoldLandPopup::InitHeroList() {
    dataSetList = TeamCandidates();
    scroll->Show<RectCharacterView>(dataSetList.size(),
                                    [this](RectCharacterView& cell, int index) { SetCell(cell, index); });
}

void GoldLandPopup::InitPreset() {
    const Row<PlayerPresetData> preset = FindTeamPreset(GOLDLAND_PRESET_NUM);
    for (int index = 0; index < std::ssize(characterViewList); ++index) {
        const Ref<TeamSettingCharacterView> slot = characterViewList[index];
        slot->SetIndex(index).SetOnUnselect([this, slot] { ClearSlot(*slot); });
        slot->SetHero(preset ? FindRow<PlayerCharacterData>(preset->Char(index + 1)) : nullptr);
    }
}

void GoldLandPopup::SetCell(RectCharacterView& cell, int index) {
    const DataSet hero = dataSetList.at(index);
    ShowCandidate(
        cell, hero, [this, hero] { OnHeroClick(hero.playerCharacterData); },
        [this, card = Ref<RectCharacterView>(&cell), hero] { RefreshCell(*card, hero); });
}

void GoldLandPopup::RefreshCell(RectCharacterView& cell, const DataSet& hero) const {
    cell.SetActiveArrow(!SlotOf(characterViewList, hero.playerCharacterData)).SetMaskAbleArrow(true);
}

void GoldLandPopup::OnHeroClick(const Row<PlayerCharacterData>& hero) {
    if (const Ref<TeamSettingCharacterView> slot = SlotOf(characterViewList, hero)) {
        slot->SetHero(nullptr);
    } else if (const Ref<TeamSettingCharacterView> freeSlot = FirstFreeSlot(characterViewList)) {
        freeSlot->SetHero(hero);
    }
    Refresh();
}

void GoldLandPopup::ClearSlot(TeamSettingCharacterView& slot) {
    if (slot.playerCharacterData) {
        slot.SetHero(nullptr);
        Refresh();
    }
}

/// The middle slot stands in front of the other two; the arrow shows where the next hero goes.
void GoldLandPopup::RefreshSlots() {
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        slot->SetActiveArrowObj(false);
    }
    if (std::ssize(characterViewList) > kRaisedSlot) {
        characterViewList[kRaisedSlot]->node->SetAsLastSibling();
    }
    if (const Ref<TeamSettingCharacterView> nextSlot = FirstFreeSlot(characterViewList)) {
        nextSlot->SetActiveArrowObj(true);
    }
    for (const Ref<RectCharacterView>& cell : scroll->Cells<RectCharacterView>()) {
        cell->OnRefresh();
    }
}

std::vector<Row<PlayerCharacterData>> GoldLandPopup::Team() const {
    std::vector<Row<PlayerCharacterData>> team;
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        if (slot->playerCharacterData) {
            team.push_back(slot->playerCharacterData);
        }
    }
    return team;
}

/// The main hero leads the team in the fight, whichever slot it was put in.
void GoldLandPopup::PutMainHeroFirst() {
    for (size_t index = 1; index < characterViewList.size(); ++index) {
        if (IsMainHero(characterViewList[index]->playerCharacterData)) {
            const Row<PlayerCharacterData> first = characterViewList.front()->playerCharacterData;
            characterViewList.front()->SetPlayerCharacterData(characterViewList[index]->playerCharacterData);
            characterViewList[index]->SetPlayerCharacterData(first);
        }
    }
}

}  // namespace asteron
