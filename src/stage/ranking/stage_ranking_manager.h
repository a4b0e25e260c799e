#pragma once

#include <string>
#include <vector>

#include "core/schema/records/progress.h"
#include "engine/component.h"

namespace asteron {

class Text;

/// The last stage ranking that the server sent, and the player's rank on the HUD.
class StageRankingManager : public Component {
    COMPONENT(StageRankingManager, Component);

public:
    /// None outside the game scene.
    static inline Ref<StageRankingManager> instance;

    /// The player's own entry, which outlives the scene.
    static inline S::StageRankingStruct myRank;

    void RefreshRank(std::vector<S::StageRankingStruct> rankers, S::StageRankingStruct ownEntry);

    /// Runs the routine for as long as the scene lives, where a row of the list would be gone too soon.
    void ShowPlayerDetailInfo(Routine routine) { StartRoutine(std::move(routine)); }

    std::vector<S::StageRankingStruct> rankerList;

private:
    void Awake() override { instance = this; }

    Ref<Text> myRankText;
};

/// "15-3" for the score of stage 15, wave 3; "-" for a score that names no stage.
std::string StageOfScore(int score);

}  // namespace asteron
