#include "modes/solo/team_picker.h"

#include <algorithm>

#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"

namespace asteron {

std::vector<TeamCandidate> TeamCandidates() {
    std::vector<TeamCandidate> heroes;
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        heroes.push_back(
            {hero, CommonUtil::GetCharacterData(hero), CommonUtil::GetFinalPower(hero, CommonUtil::kNoPreset)});
    }
    std::ranges::stable_sort(heroes, std::greater(), &TeamCandidate::power);
    std::ranges::stable_partition(heroes, [](const TeamCandidate& hero) {
        return IsOfFamily(hero.characterData->anim_controller_name, kMainHeroFamily);
    });
    return heroes;
}

void ShowCandidate(RectCharacterView& cell, const TeamCandidate& hero, Action onClick, Action onRefresh) {
    cell.SetHero(hero.characterData, hero.playerCharacterData->level)
        .SetActiveChipUpgradeOn(false)
        .SetTextChip({})
        .SetActivePower(true)
        .SetTextPower(ExtensionContainer::ToShortString(hero.power))
        .SetOnClick(std::move(onClick))
        .SetOnRefresh(std::move(onRefresh))
        .OnRefresh();
}

Ref<TeamSettingCharacterView> SlotOf(const TeamSlots& slots, const Row<PlayerCharacterData>& hero) {
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) {
        return slot->playerCharacterData && slot->playerCharacterData->id == hero->id;
    });
    return found != slots.end() ? *found : nullptr;
}

Ref<TeamSettingCharacterView> FirstFreeSlot(const TeamSlots& slots) {
    const auto found = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsFree(); });
    return found != slots.end() ? *found : nullptr;
}

std::vector<std::string> PartyOf(const TeamSlots& slots) {
    std::vector<std::string> party;
    for (const Ref<TeamSettingCharacterView>& slot : slots) {
        party.push_back(slot->playerCharacterData ? slot->playerCharacterData->id : std::string());
    }
    return party;
}

}  // namespace asteron
