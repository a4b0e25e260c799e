// The lobby's five slots and the list of heroes that fills them.
#include <algorithm>

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/text.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "modes/deal_rank/deal_rank_popup.h"
#include "modes/deal_rank/deal_rank_rules.h"

namespace asteron {
namespace {

constexpr int kMainTeamPreset = 0;

/// The later ones stand in front.
constexpr int kSlotDrawOrder[] = {0, 2, 4, 1, 3};

struct Counter {
    std::string_view bossAttribute;
    std::string_view heroAttribute;
    std::string_view bonusFormat;
};

constexpr Counter kCounters[] = {
    {"water", "nature", "자연속성 {0}명:\n전체 최종 대미지\n{1}% 추가"},
    {"fire", "water", "물속성 {0}명:\n전체 최종 대미지\n{1}% 추가"},
    {"nature", "fire", "불속성 {0}명:\n전체 최종 대미지\n{1}% 추가"},
};

const Counter* CounterTo(std::string_view bossAttribute) {
    const auto found = std::ranges::find(kCounters, bossAttribute, &Counter::bossAttribute);
    return found != std::end(kCounters) ? found : nullptr;
}

}  // namespace

void DealRankPopup::InitHeroList() {
    dataSetList = TeamCandidates();
    characterScrollRect->Show<RectCharacterView>(dataSetList.size(),
                                                 [this](RectCharacterView& cell, int index) { SetCell(cell, index); });
}

void DealRankPopup::InitPreset() {
    const Row<PlayerPresetData> mainTeam = FindTeamPreset(kMainTeamPreset);
    const Row<PlayerCharacterData> leader = mainTeam ? FindRow<PlayerCharacterData>(mainTeam->char_1) : nullptr;
    if (!leader) {
        return;
    }
    const Row<PlayerPresetData> preset = FindTeamPreset(DealRank::DEALRANK_PRESET_NUM);
    for (int index = 0; index < std::ssize(characterViewList); ++index) {
        const Ref<TeamSettingCharacterView> slot = characterViewList[index];
        slot->SetIndex(index).SetOnUnselect([this, slot] { ClearSlot(*slot); });
        if (index == 0) {
            slot->SetHero(leader).SetActiveUnselectButton(false);
        } else {
            slot->SetHero(preset ? FindRow<PlayerCharacterData>(preset->Char(index + 1)) : nullptr);
        }
    }
}

void DealRankPopup::SetCell(RectCharacterView& cell, int index) {
    const DataSet hero = dataSetList.at(index);
    ShowCandidate(
        cell, hero, [this, hero] { OnHeroClick(hero.playerCharacterData); },
        [this, card = Ref<RectCharacterView>(&cell), hero] { RefreshCell(*card, hero); });
}

void DealRankPopup::RefreshCell(RectCharacterView& cell, const DataSet& hero) const {
    const bool isInTeam = static_cast<bool>(SlotOf(characterViewList, hero.playerCharacterData));
    cell.SetActiveArrow(!isInTeam)
        .SetMaskAbleArrow(true)
        .SetActiveToolTip(isInTeam && BeatsBoss(hero.playerCharacterData))
        .SetTextTooltipDesc(Format("전체 최종 대미지\n{0}% 추가", DealRank::WinAttributePer()));
}

void DealRankPopup::OnHeroClick(const Row<PlayerCharacterData>& hero) {
    if (const Ref<TeamSettingCharacterView> slot = SlotOf(characterViewList, hero)) {
        if (slot->Index != 0) {
            ClearSlot(*slot);
        }
    } else if (const Ref<TeamSettingCharacterView> freeSlot = FirstFreeSlot(characterViewList)) {
        freeSlot->SetHero(hero);
        Refresh();
    }
}

void DealRankPopup::ClearSlot(TeamSettingCharacterView& slot) {
    if (slot.playerCharacterData) {
        slot.SetHero(nullptr);
        Refresh();
    }
}

bool DealRankPopup::BeatsBoss(const Row<PlayerCharacterData>& hero) const {
    const Counter* counter = CounterTo(enemy_Attribute);
    return counter != nullptr && hero && CommonUtil::GetCharacterData(hero)->attribute == counter->heroAttribute;
}

void DealRankPopup::RefreshAttributeBonus() {
    if (const Counter* counter = CounterTo(enemy_Attribute)) {
        const auto winCount = std::ranges::count_if(
            characterViewList, [this](const auto& slot) { return BeatsBoss(slot->playerCharacterData); });
        attributeBonusText->SetText(
            Format(counter->bonusFormat, winCount, DealRank::WinAttributePer() * static_cast<float>(winCount)));
    }
}

void DealRankPopup::RefreshTeam() {
    const Ref<TeamSettingCharacterView> nextSlot = FirstFreeSlot(characterViewList);
    for (const int index : kSlotDrawOrder) {
        const Ref<TeamSettingCharacterView> slot = characterViewList.at(index);
        slot->SetActiveArrowObj(slot == nextSlot);
        slot->node->SetAsLastSibling();
    }
    for (const Ref<RectCharacterView>& cell : characterScrollRect->Cells<RectCharacterView>()) {
        cell->OnRefresh();
    }
}

}  // namespace asteron
