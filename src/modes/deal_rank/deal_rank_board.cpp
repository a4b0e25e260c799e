/*
 * Turns the ranking answer into a leader, a sorted list and an optional own entry, and draws them.
 * `Ranking::Read` does the splitting, and `RankingViewUI::Apply` hands each entry to a
 * `DealRankItemUI`. Its `Apply` overloads narrow from a whole ranker to a numeric score to
 * finished text, and the last one does the drawing for all of them. `RankingViewUI::Init` has to
 * run before `Apply`, which uses the pool without checking it.
 */
#include "modes/deal_rank/deal_rank_board.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/hero_family.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/destiny/destiny_item_view.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "ui/contents_color.h"
#include "ui/pools/optimize_pool.h"

namespace asteron {
namespace {

Color PlaceColor(int place) {
    switch (place) {
        case 1:
            return ContentsColor::DEALRANK_TOP_1;
        case 2:
            return ContentsColor::DEALRANK_TOP_2;
        case 3:
            return ContentsColor::DEALRANK_TOP_3;
        default:
            return ContentsColor::DEALRANK_TOP_50;
    }
}

}  // namespace

DESCRIBE(DealRankPlaceView) {
    FIELDS(rankText, badgeGroupObj, placeMarks);
}

void DealRankPlaceView::ShowMedal(int place) {
    badgeGroupObj->SetActive(place <= kLastMedal);
    // The marks count from 1 in list order: place 2 lights the second, place 4 none. Each mark is
    // set either way, so a reused row keeps no old medal.
    for (int number = 1; const Ref<Node>& mark : placeMarks) {
        mark->SetActive(number++ == place);
    }
}

DESCRIBE(DealRankItemUI) {
    FIELDS(nameText, scoreText);
}

void DealRankItemUI::Apply(const DealRank::Ranker& shownRanker, bool isMyRankUI) {
    // Only this overload stores the ranker; the other two leave the field as it was.
    ranker = shownRanker;
    Apply(ranker.rank, ranker.per, ranker.ShownName(), ranker.score, isMyRankUI);
}

void DealRankItemUI::Apply(int rankValue, float per, const std::string& userName, const BigInteger& dealScoreValue,
                           bool isMyRankUI) {
    // The score arrives divided by `ScoreUnit`, so it is multiplied back before it is shortened to
    // text.
    Apply(rankValue, per, userName, ExtensionContainer::ToShortString(dealScoreValue * DealRank::ScoreUnit()),
          isMyRankUI);
}

void DealRankItemUI::Apply(int rankValue, float per, const std::string& userName, const std::string& dealScoreValue,
                           bool isMyRankUI) {
    // Rank 0 means no place. Otherwise the rank picks the form: a `per` of 12.5 reads "12.50%",
    // while rank 7 shown as a place reads "7위".
    if (rankValue == 0) {
        rankText->SetText("-");
    } else {
        rankText->SetText(DealRank::IsShownAsPercent(rankValue) ? Format("{0:N2}%", per) : Format("{0}위", rankValue));
    }
    // The player's own row without a place leaves the score blank.
    scoreText->SetText(isMyRankUI && rankValue == 0 ? std::string() : dealScoreValue);
    // For the own row the name comes from the player's data, and `userName` is ignored.
    nameText->SetText(isMyRankUI ? PlayerInfo()->name : userName);
    rankText->SetColor(isMyRankUI ? ContentsColor::DEALRANK_TOP_MY : PlaceColor(rankValue));
    // The own row keeps its own rank colour and has no medal set, so it stops here.
    if (isMyRankUI) {
        return;
    }
    ShowMedal(rankValue);
    // Nothing sets this colour back. On this board that is fine, because `Read` keeps rank 1 out
    // of the pooled rows and only `top1ItemUI` draws it.
    if (rankValue == 1) {
        nameText->SetColor(ContentsColor::DEALRANK_TOP_1_NAME);
    }
}

namespace DealRank {

Ranking Ranking::Read(const Json& rankingInfo) {
    Ranking ranking;
    for (const Json& entry : rankingInfo["ranking_list"].Items()) {
        Ranker ranker = FromJson<Ranker>(entry);
        if (ranker.rank != 1) {
            ranking.top50_Rankers.push_back(std::move(ranker));
        } else if (!ranking.top1_Ranker) {
            ranking.top1_Ranker = std::move(ranker);
        }
    }
    // Entries ranked 3, 1, 2 give the 1 as leader and 2, 3 here. The stable sort keeps the
    // answer's order among equal ranks.
    std::ranges::stable_sort(ranking.top50_Rankers, {}, &Ranker::rank);
    if (const Json& own = rankingInfo["my_rank"]; !own.IsNull()) {
        ranking.myRanker = FromJson<Ranker>(own);
    }
    return ranking;
}

DESCRIBE(RankingViewUI) {
    FIELDS(top1ItemUI, memberInfoList, scroll, goRoot, rowPrefab, myItemUI);
}

void RankingViewUI::Init() {
    // A repeated call keeps the pool that already exists.
    if (!pool) {
        pool = OptimizePool::MakeOptimizePool(node, rowPrefab);
    }
}

void RankingViewUI::Apply(const Ranking& ranking) {
    // Has to come before the loop, which only adds rows.
    pool->Remove(goRoot);
    ShowLeader(ranking.top1_Ranker);
    for (const Ranker& ranker : ranking.top50_Rankers) {
        pool->AddChild<DealRankItemUI>(goRoot)->Apply(ranker, /*isMyRankUI=*/false);
    }
    myItemUI->SetActive(ranking.myRanker.has_value());
    if (ranking.myRanker) {
        myItemUI->Apply(*ranking.myRanker, /*isMyRankUI=*/true);
    }
    scroll->ScrollToStart();
}

void RankingViewUI::ShowLeader(const std::optional<Ranker>& leader) {
    top1ItemUI->SetActive(leader.has_value());
    if (leader) {
        top1ItemUI->Apply(*leader, /*isMyRankUI=*/false);
    }
    // Walks the slots, not the team, so spare slots get hidden: three heroes in five slots hide
    // the last two. An id without a row hides its slot as well, and without a leader they are all
    // hidden.
    for (size_t i = 0; i < memberInfoList.size(); ++i) {
        const bool hasMember = leader && i < leader->client_info.size();
        const Row<CharacterData> hero = hasMember ? FindRow<CharacterData>(leader->client_info[i]) : nullptr;
        memberInfoList[i]->node->SetActive(static_cast<bool>(hero));
        if (hero) {
            const std::string family = FamilyOf(hero->anim_controller_name);
            // The portrait belongs to the family, so heroes of one family share it.
            memberInfoList[i]->Apply(Sprite::Find("Images/Character/Destiny/" + family + "_destiny_profile"), {}, true);
        }
    }
}

}  // namespace DealRank
}  // namespace asteron
