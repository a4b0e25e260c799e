/*
 * Joins a lobby's team slots to its list of owned heroes. The team lives in the slots alone:
 * whether a hero is picked is found by searching them. `Init` stores the slots, the list and the
 * rules, so it must come before `Fill` and `Redraw`. A tap runs from a cell through `OnHeroClick`
 * to a slot and then to the lobby's `onChange`; the picker does not redraw by itself after that,
 * so the lobby has to call `Redraw`.
 */
#include "modes/solo/team_picker.h"

#include <algorithm>

#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"

namespace asteron {
namespace {

std::vector<TeamCandidate> TeamCandidates() {
    std::vector<TeamCandidate> heroes;
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        // The power is worked out once per hero, so the list keeps its order and figures until
        // `Init` runs again.
        heroes.push_back(
            {hero, CommonUtil::GetCharacterData(hero), CommonUtil::GetFinalPower(hero, CommonUtil::kNoPreset)});
    }
    // Both steps are stable, so the second keeps the power order within its two groups. With
    // powers 5 and 9 and a main hero of 3, the sort gives 9, 5, 3 and the partition 3, 9, 5.
    std::ranges::stable_sort(heroes, std::greater(), &TeamCandidate::power);
    std::ranges::stable_partition(heroes, [](const TeamCandidate& hero) {
        return IsOfFamily(hero.characterData->anim_controller_name, kMainHeroFamily);
    });
    return heroes;
}

/// A list cell with the hero, its level and power. `onRefresh` redraws what depends on the team, and runs at once.
void ShowCandidate(RectCharacterView& cell, const TeamCandidate& hero, Action onClick, Action onRefresh) {
    // `OnRefresh` has to end the chain, since it runs the callback that the call before it stores.
    cell.SetHero(hero.characterData, hero.playerCharacterData->level)
        .SetActiveChipUpgradeOn(false)
        .SetTextChip({})
        .SetActivePower(true)
        .SetTextPower(ExtensionContainer::ToShortString(hero.power))
        .SetOnClick(std::move(onClick))
        .SetOnRefresh(std::move(onRefresh))
        .OnRefresh();
}

/// The slot that holds the hero, or none.
Ref<TeamSettingCharacterView> SlotOf(const TeamSlots& slots, const Row<PlayerCharacterData>& hero) {
    // Heroes are matched by id and not by row reference; an empty slot is ruled out before its id
    // is read.
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) {
        return slot->playerCharacterData && slot->playerCharacterData->id == hero->id;
    });
    return found != slots.end() ? *found : nullptr;
}

/// The first slot that is open and empty, or none.
Ref<TeamSettingCharacterView> FirstFreeSlot(const TeamSlots& slots) {
    const auto found = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsFree(); });
    return found != slots.end() ? *found : nullptr;
}

}  // namespace

std::vector<std::string> PartyOf(const TeamSlots& slots) {
    std::vector<std::string> party;
    for (const Ref<TeamSettingCharacterView>& slot : slots) {
        // An empty slot still adds an entry, so an index in the party stays the index of the slot.
        party.push_back(slot->playerCharacterData ? slot->playerCharacterData->id : std::string());
    }
    return party;
}

void TeamPicker::Init(TeamSlots teamSlots, Ref<RecyclingList> list, Rules teamRules) {
    slots = std::move(teamSlots);
    heroList = std::move(list);
    rules = std::move(teamRules);
    // Must be filled before `Show`, which takes its size and whose cells read it by index.
    dataSetList = TeamCandidates();
    heroList->Show<RectCharacterView>(dataSetList.size(),
                                      [this](RectCharacterView& cell, int index) { ShowCell(cell, index); });
}

void TeamPicker::Fill(const Row<PlayerPresetData>& preset, const Row<PlayerCharacterData>& leader) {
    for (int index = 0; index < std::ssize(slots); ++index) {
        const Ref<TeamSettingCharacterView> slot = slots[index];
        slot->SetIndex(index).SetOnUnselect([this, slot] { ClearSlot(*slot); });
        if (index < rules.fixedSlots) {
            slot->SetHero(leader).SetActiveUnselectButton(false);
        } else {
            // Preset places count from 1, so slot 0 takes `Char(1)`. Fixed slots do not shift the
            // rest: with one of them, `Char(1)` goes unused and slot 1 still takes `Char(2)`.
            slot->SetHero(preset ? FindRow<PlayerCharacterData>(preset->Char(index + 1)) : nullptr);
        }
    }
}

void TeamPicker::Redraw() const {
    const Ref<TeamSettingCharacterView> nextSlot = FirstFreeSlot(slots);
    for (const Ref<TeamSettingCharacterView>& slot : slots) {
        // With a full team `nextSlot` is none, and no slot shows the arrow.
        slot->SetActiveArrowObj(slot == nextSlot);
    }
    for (const int index : rules.frontOrder) {
        // The order may name more slots than the lobby has; those indices are skipped. An order of
        // 2, 0 leaves slot 0 in front of slot 2.
        if (index < std::ssize(slots)) {
            slots[index]->node->SetAsLastSibling();
        }
    }
    for (const Ref<RectCharacterView>& cell : heroList->Cells<RectCharacterView>()) {
        cell->OnRefresh();
    }
}

void TeamPicker::ShowCell(RectCharacterView& cell, int index) {
    // Copied, since the cell keeps both callbacks after this call returns.
    const TeamCandidate hero = dataSetList.at(index);
    ShowCandidate(
        cell, hero, [this, hero] { OnHeroClick(hero.playerCharacterData); },
        [this, card = Ref<RectCharacterView>(&cell), hero] { DrawCell(*card, hero); });
}

void TeamPicker::DrawCell(RectCharacterView& cell, const TeamCandidate& hero) const {
    const bool isInTeam = static_cast<bool>(SlotOf(slots, hero.playerCharacterData));
    cell.SetActiveArrow(!isInTeam).SetMaskAbleArrow(true);
    if (rules.drawCell) {
        rules.drawCell(cell, hero, isInTeam);
    }
}

void TeamPicker::OnHeroClick(const Row<PlayerCharacterData>& hero) {
    if (const Ref<TeamSettingCharacterView> slot = SlotOf(slots, hero)) {
        // A tap on a hero in a fixed slot ends here: the slot is kept, and the hero is not put in
        // a second one.
        if (slot->Index >= rules.fixedSlots) {
            ClearSlot(*slot);
        }
    } else if (const Ref<TeamSettingCharacterView> freeSlot = FirstFreeSlot(slots)) {
        // With no free slot a tap changes nothing, and `onChange` is not called.
        freeSlot->SetHero(hero);
        rules.onChange();
    }
}

void TeamPicker::ClearSlot(TeamSettingCharacterView& slot) {
    // Clearing an empty slot reports no change, which spares the lobby a needless redraw.
    if (slot.playerCharacterData) {
        slot.SetHero(nullptr);
        rules.onChange();
    }
}

}  // namespace asteron
