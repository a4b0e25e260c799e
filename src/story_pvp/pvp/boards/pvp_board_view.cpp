/*
 * Draws what both boards have in common: the player's own record at the top and the place at the
 * start of each row. ShowMyRank also stores the player's id and league, which the derived boards
 * read to mark the own row and to pick a league, so it has to run before they do. Rows derive from
 * PvPBoardRow and call SetRank for their first column.
 */
#include "story_pvp/pvp/boards/pvp_board_view.h"

#include "base/format.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "story_pvp/pvp/boards/pvp_leagues.h"
#include "ui/atlas_container.h"

namespace asteron {
namespace {

// In order of rank, since SetRank uses rank - 1 as the index.
constexpr std::array kMedals{"pvp_medal_gold", "pvp_medal_silver", "pvp_medal_bronze"};

}  // namespace

DESCRIBE(PvPBoardView) {
    FIELDS(recyclableScrollRect, myRankImage, myRankText, myNameLevelText, myReportText, myPointText);
}

DESCRIBE(PvPBoardRow) {
    FIELDS(bgImage, rankImage, rankText);
}

std::string PvPReportText(const S::PvPHistoryStruct& history) {
    return Format("{0}{1} {2}{3} {4}{5}", history.total, ToText("text_pvp_report_total"), history.win,
                  ToText("text_win"), history.lose, ToText("text_lose"));
}

void PvPBoardView::ShowMyRank(const S::PvPRankStruct& rank) {
    myPId = rank.pid;
    myLeague = rank.league;
    const bool isPlaced = PvPLeagues::IsPlaced(myLeague);
    myRankImage->SetSprite(PvPLeagues::Emblem(myLeague));
    // Without a league the emblem falls back to bronze, so it is hidden here and the text becomes
    // a dash.
    myRankImage->SetActive(isPlaced);
    myRankText->SetText(isPlaced ? Format("{0} {1} ({2}%)", PvPLeagues::Name(myLeague), rank.rank, rank.rankPer) : "-");
    myNameLevelText->SetText(Format("{0}  Lv.{1}", rank.name, rank.level));
    myPointText->SetText(Format("{0} pt", rank.score));
    myReportText->SetText(PvPReportText(rank.history));
}

void PvPBoardRow::SetRank(int rank) {
    // Ranks 1 to 3 have a medal; 4 and above, but also 0 or less, show as a number.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(kMedals);
    // Both are switched on every call, because a list row may be reused for another rank.
    rankImage->SetActive(hasMedal);
    rankText->SetActive(!hasMedal);
    if (hasMedal) {
        rankImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, kMedals[rank - 1]));
    } else {
        rankText->SetText(std::to_string(rank));
    }
}

}  // namespace asteron
