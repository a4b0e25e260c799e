// The lobby's five slots and the list of heroes that fills them.
#include <algorithm>

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "modes/deal_rank/deal_rank_popup.h"
#include "modes/deal_rank/deal_rank_rules.h"

namespace asteron {
namespace {

constexpr int kMainTeamPreset = 0;
constexpr int kLeaderSlots = 1;

/// The later ones stand in front.
constexpr int kSlotDrawOrder[] = {0, 2, 4, 1, 3};

struct Counter {
    std::string_view bossAttribute;
    std::string_view heroAttribute;
    std::string_view bonusFormat;
};

// Each boss attribute has one that beats it: nature beats water, water beats fire and fire beats
// nature. An attribute outside this table, the empty one included, has no counter and gives no
// bonus.
constexpr Counter kCounters[] = {
    {"water", "nature", "자연속성 {0}명:\n전체 최종 대미지\n{1}% 추가"},
    {"fire", "water", "물속성 {0}명:\n전체 최종 대미지\n{1}% 추가"},
    {"nature", "fire", "불속성 {0}명:\n전체 최종 대미지\n{1}% 추가"},
};

// Points into the static table, so the result stays valid, but it is null when nothing matches and
// callers must test it.
const Counter* CounterTo(std::string_view bossAttribute) {
    const auto found = std::ranges::find(kCounters, bossAttribute, &Counter::bossAttribute);
    return found != std::end(kCounters) ? found : nullptr;
}

}  // namespace

// Hands the slots and the list to the picker, which reports each change through onChange. The
// callbacks capture this, which holds because the picker is a member of the popup.
void DealRankPopup::InitHeroList() {
    teamPicker.Init(
        characterViewList, characterScrollRect,
        {.fixedSlots = kLeaderSlots,
         .frontOrder = {std::begin(kSlotDrawOrder), std::end(kSlotDrawOrder)},
         .onChange = [this] { Refresh(); },
         .drawCell =
             [this](RectCharacterView& cell, const TeamCandidate& hero, bool isInTeam) {
                 // The cell is given its tooltip state on each draw, on or off, so one that is
                 // drawn again for another hero does not keep the old one.
                 cell.SetActiveToolTip(isInTeam && BeatsBoss(hero.playerCharacterData))
                     .SetTextTooltipDesc(Format("전체 최종 대미지\n{0}% 추가", DealRank::WinAttributePer()));
             }});
}

/// The first slot holds the leader of the main team, which the deal rank's team cannot leave out.
void DealRankPopup::InitPreset() {
    const Row<PlayerPresetData> mainTeam = FindTeamPreset(kMainTeamPreset);
    const Row<PlayerCharacterData> leader = mainTeam ? FindRow<PlayerCharacterData>(mainTeam->char_1) : nullptr;
    // With no main team, or no row for its leader, the picker is left unfilled.
    if (leader) {
        teamPicker.Fill(FindTeamPreset(DealRank::DEALRANK_PRESET_NUM), leader);
    }
}

bool DealRankPopup::BeatsBoss(const Row<PlayerCharacterData>& hero) const {
    const Counter* counter = CounterTo(enemy_Attribute);
    // The hero is tested before the lookup, so a slot without one simply does not count.
    return counter != nullptr && hero && CommonUtil::GetCharacterData(hero)->attribute == counter->heroAttribute;
}

void DealRankPopup::RefreshAttributeBonus() {
    if (const Counter* counter = CounterTo(enemy_Attribute)) {
        const auto winCount = std::ranges::count_if(
            characterViewList, [this](const auto& slot) { return BeatsBoss(slot->playerCharacterData); });
        // The bonus adds up per hero: if the setting were 10, two water heroes against a fire boss
        // would read "물속성 2명" and 20%. With no such hero the text stays, at 0%.
        attributeBonusText->SetText(
            Format(counter->bonusFormat, winCount, DealRank::WinAttributePer() * static_cast<float>(winCount)));
    }
}

}  // namespace asteron
