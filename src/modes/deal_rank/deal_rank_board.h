#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/schema/records/deal_rank.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class DestinyMemberInfo;
class Json;
class OptimizePool;
class ScrollView;
class Text;

/// The place of a ranking row or a reward row, with a medal for the first three.
class DealRankPlaceView : public Component {
    COMPONENT(DealRankPlaceView, Component);

protected:
    static constexpr int kLastMedal = 3;

    void ShowMedal(int place);

    Ref<Text> rankText;

private:
    Ref<Node> badgeGroupObj;
    std::vector<Ref<Node>> placeMarks;
};

/// One row of the ranking.
class DealRankItemUI : public DealRankPlaceView {
    COMPONENT(DealRankItemUI, DealRankPlaceView);

public:
    void Apply(const DealRank::Ranker& shownRanker, bool isMyRankUI);
    /// The score is in the server's units.
    void Apply(int rankValue, float per, const std::string& userName, const BigInteger& dealScoreValue,
               bool isMyRankUI);
    void Apply(int rankValue, float per, const std::string& userName, const std::string& dealScoreValue,
               bool isMyRankUI);

    DealRank::Ranker ranker;

private:
    Ref<Text> nameText;
    Ref<Text> scoreText;
};

namespace DealRank {

/// The answer to "get_dealrank_ranking".
struct Ranking {
    static Ranking Read(const Json& rankingInfo);

    std::optional<Ranker> top1_Ranker;
    /// All the others, by rank.
    std::vector<Ranker> top50_Rankers;
    std::optional<Ranker> myRanker;
};

/// The lobby's board: the leader with its team, the list of the others, and the player's own row.
class RankingViewUI : public Component {
    COMPONENT(RankingViewUI, Component);

public:
    void Init();
    void Apply(const Ranking& ranking);

private:
    void ShowLeader(const std::optional<Ranker>& leader);

    Ref<DealRankItemUI> top1ItemUI;
    std::vector<Ref<DestinyMemberInfo>> memberInfoList;
    Ref<ScrollView> scroll;
    Ref<Node> goRoot;
    Prefab rowPrefab;
    Ref<DealRankItemUI> myItemUI;
    Ref<OptimizePool> pool;
};

}  // namespace DealRank
}  // namespace asteron
