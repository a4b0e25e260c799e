/*
 * Shows the rewards of one league at a time, chosen by a column of league buttons. The first Init
 * selects the player's league, styles all buttons at once and lists the rewards; later calls only
 * show the board again, with the last selection kept. The index into kIds links everything: the
 * button lists, the point labels and the filter for reward rows all follow that order. ShowMyRank
 * should have run before the first Init, because myLeague is read only then.
 */
#include "story_pvp/pvp/boards/pvp_reward_board_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "core/schema/rows/story_pvp.h"
#include "core/store/rows.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "story_pvp/pvp/boards/pvp_leagues.h"

namespace asteron {
namespace {

using PvPLeagues::kIds;

constexpr std::string_view kLeagueRows = "LEAGUE";
constexpr float kSelectedX = 35;
/// The lower the league, the further its button stands back.
constexpr float kStepX = 40;
constexpr float kUnselectedAlpha = 0.5f;
constexpr float kSwitchSeconds = 0.1f;

std::string RangeText(const PVPRewardData& reward) {
    // Checked first, so a percentage is written as a range even when both ends are equal.
    if (reward.rank_type == "per") {
        return Format("{0}% ~ {1}%", reward.rank_lower, reward.rank_upper);
    }
    // A single place is written once: 1 to 1 becomes "1" and the rank word, while 2 to 10 becomes
    // "2 ~ 10" and the word.
    if (reward.rank_lower == reward.rank_upper) {
        return Format("{0} {1}", reward.rank_lower, ToText("text_rank"));
    }
    return Format("{0} ~ {1} {2}", reward.rank_lower, reward.rank_upper, ToText("text_rank"));
}

std::string AmountText(const PVPRewardData& reward, const std::string& currency) {
    const auto item = std::ranges::find(reward.reward_json, currency, &S::ItemStruct::item_value);
    // A reward without this currency shows 0, so the column does not stay blank or keep the amount
    // of a reused row.
    return item != reward.reward_json.end() ? item->item_amount.ToString() : "0";
}

}  // namespace

/// One range of ranks with its reward.
class PvPRewardView : public PvPBoardRow {
    COMPONENT(PvPRewardView, PvPBoardRow);

public:
    void Show(const PVPRewardData& reward, int place) {
        SetRank(place);
        rankRangeText->SetText(RangeText(reward));
        diaAmountText->SetText(AmountText(reward, "dia"));
        hCoinAmountText->SetText(AmountText(reward, "h_coin"));
    }

private:
    Ref<Text> rankRangeText;
    Ref<Text> diaAmountText;
    Ref<Text> hCoinAmountText;
};

DESCRIBE(PvPRewardView) {
    FIELDS(rankRangeText, diaAmountText, hCoinAmountText);
}

DESCRIBE(PvPRewardBoardView) {
    FIELDS(leagueButtonNameTextList, leagueButtonPointTextList, leagueButtonRectTrList, leagueButtonCanvasGroupList);
    HANDLERS(OnLeagueButtonClick);
}

void PvPRewardBoardView::Init() {
    SetActive(true);
    if (std::exchange(isInit, true)) {
        return;
    }
    // The search leaves out the last id, so anything not found ends on it: GOLD gives 2, while
    // BRONZE, an empty league and a player who is not placed all give 4.
    curLeagueIndex = static_cast<int>(std::find(kIds.begin(), kIds.end() - 1, myLeague) - kIds.begin());
    ShowLeaguePoints();
    for (int index = 0; index < std::ssize(kIds); ++index) {
        StyleButton(index, 0);
    }
    ShowRewards();
}

void PvPRewardBoardView::ShowLeaguePoints() {
    auto leagues = RowsWhere<PVPLeagueData>([](const PVPLeagueData& row) { return row.league_type == kLeagueRows; });
    // Highest threshold first, to match the buttons, which run from MASTER down to BRONZE.
    std::ranges::stable_sort(leagues, std::greater(), [](const Row<PVPLeagueData>& row) { return row->min_point; });
    // Stops at the shorter of the two, so surplus rows or labels are left alone.
    for (size_t index = 0; index < std::min(leagues.size(), leagueButtonPointTextList.size()); ++index) {
        leagueButtonPointTextList[index]->SetText(Format("{0} pt", leagues[index]->min_point));
    }
}

void PvPRewardBoardView::OnLeagueButtonClick(int index) {
    if (index == curLeagueIndex) {
        return;
    }
    // The exchange is done before StyleButton runs, so the old button already finds itself
    // unselected and steps back.
    StyleButton(std::exchange(curLeagueIndex, index), kSwitchSeconds);
    StyleButton(index, kSwitchSeconds);
    ShowRewards();
}

// Every button list needs an entry for each league, as at() throws on a missing one. Earlier
// tweens are killed first, or a quick second click would leave two of them working on the same
// button.
void PvPRewardBoardView::StyleButton(int index, float seconds) {
    const bool isSelected = index == curLeagueIndex;
    for (const Ref<Text>& text : {leagueButtonNameTextList.at(index), leagueButtonPointTextList.at(index)}) {
        Tween::KillAll(text);
        Tween::Tint(text, isSelected ? kYellow : kWhite, seconds);
    }
    const Ref<Node> button = leagueButtonRectTrList.at(index);
    Tween::KillAll(button);
    // The selected button stands at 35. Others step back by 40 per place: index 3 goes to 35 - 120
    // = -85, while index 0 stays at 35 either way.
    Tween::AnchoredX(button, kSelectedX - (isSelected ? 0 : kStepX * static_cast<float>(index)), seconds);
    const Ref<CanvasGroup> group = leagueButtonCanvasGroupList.at(index);
    Tween::KillAll(group);
    Tween::Fade(group, isSelected ? 1 : kUnselectedAlpha, seconds);
}

void PvPRewardBoardView::ShowRewards() {
    auto rewards = RowsWhere<PVPRewardData>([this](const PVPRewardData& row) {
        return row.leaguetype == kLeagueRows && row.leagueid == kIds.at(curLeagueIndex);
    });
    // Ids are compared as numbers, since as text 9 would rank above 10. The highest id comes first
    // and takes place 1.
    std::ranges::stable_sort(rewards, std::greater(), [](const Row<PVPRewardData>& row) { return ParseInt(row->id); });
    // The place is the position in the sorted list, so the first three ranges get medals. The
    // lambda holds its own copy of the rows, because it is used after this method has returned.
    recyclableScrollRect->Show<PvPRewardView>(
        rewards.size(), [rewards](PvPRewardView& row, int index) { row.Show(*rewards[index], index + 1); });
}

}  // namespace asteron
