#include "stage/ranking/stage_ranking_manager.h"

#include "base/format.h"
#include "base/runs.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr size_t kListLength = 100;

/// A score is the stage's id times this, plus the wave.
constexpr int kScorePerStage = 1000;
constexpr int kStageIdBase = 100000;

}  // namespace

DESCRIBE(StageRankingManager) {
    FIELDS(myRankText);
}

void StageRankingManager::RefreshRank(std::vector<S::StageRankingStruct> rankers, S::StageRankingStruct ownEntry) {
    rankerList = std::move(rankers);
    rankerList.resize(std::min(rankerList.size(), kListLength));
    myRank = std::move(ownEntry);
    myRankText->SetText(myRank.rank < 1 ? "-" : Format("{0}{1}", myRank.rank, ToText("text_rank")));
}

std::string StageOfScore(int score) {
    const int stage = score / kScorePerStage - kStageIdBase;
    return stage < 1 ? "-" : Format("{0}-{1}", stage, score % kScorePerStage);
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(StageRankingManager::myRank);

}  // namespace

}  // namespace asteron
