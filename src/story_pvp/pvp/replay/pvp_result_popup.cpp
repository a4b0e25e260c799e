/*
 * Shows the outcome of the arena replay, with its result lines and the dia that was won.
 * PVPManager opens it after the last turn; it reads the result from the manager's record and the
 * rewards from the stored "pvpdone" answer, so both must still be there. Its button asks to resume
 * the stage and leaves the scene once that is answered.
 */
#include <algorithm>

#include "base/format.h"
#include "core/schema/json_convert.h"
#include "core/schema/records/items.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "stage/start_battle_request.h"
#include "story_pvp/pvp/fight/pvp_calculator.h"
#include "story_pvp/pvp/replay/pvp_manager.h"
#include "ui/popups/base_popup.h"

namespace asteron {
namespace {

struct ResultLines {
    const char* result;
    const char* score;
    const char* rank;
};

constexpr ResultLines kWinLines{"WIN", "점수 : 1000 + <color=#00ff00ff>100 = </color><color=#ffff00ff>1100pt</color>",
                                "순위 : <color=#00ff00ff>+17위 = </color><color=#ffff00ff>브론즈 965위</color>"};
constexpr ResultLines kLoseLines{"LOSE", "점수 : 1000 - <color=#ff0000ff>30 = </color><color=#ffff00ff>970pt</color>",
                                 "순위 : <color=#ff0000ff>-35위 = </color><color=#ffff00ff>브론즈 930위</color>"};

}  // namespace

/// The end of a replay. The rewards that it shows were granted before the scene loaded.
class PvPResultPopup : public BasePopup {
    COMPONENT(PvPResultPopup, BasePopup);

public:
    using BasePopup::Init;

    void Init(int id) override {
        BasePopup::Init(id);
        // Whatever differs from kWin shows the lines of a defeat.
        const ResultLines& lines =
            PVPManager::instance->pvpStruct.result == PvPCalculator::kWin ? kWinLines : kLoseLines;
        resultText->SetText(lines.result);
        scoreText->SetText(lines.score);
        rankText->SetText(lines.rank);

        // Through as_const the lookup uses the const access, so reading a key cannot alter the
        // shared answer.
        const auto rewards = FromJson<std::vector<S::DropStruct>>(std::as_const(PVPManager::pvpDoneResponse)["reward"]);
        const auto dia = std::ranges::find_if(rewards, [](const S::DropStruct& drop) {
            return drop.reward_type == E::ItemType::currency && drop.reward_value == "dia";
        });
        // Only the first dia drop is shown. Without one the text keeps what the layout gave it.
        if (dia != rewards.end()) {
            rewardAmountText->SetText(Format("x{0}", dia->reward_amount));
        }
    }

private:
    // Leads to the scene "Game", not "Lobby". The popup closes only from the answer's handler, so
    // it stays open while the request runs.
    void OnLobbyButtonClick() {
        NewResumeStageRequest()
            .SetOnObject(WhileAlive([this] {
                PVPManager::instance->SceneChange("Game");
                Close();
            }))
            .Call();
    }

    Ref<Text> resultText;
    Ref<Text> scoreText;
    Ref<Text> rankText;
    Ref<Text> rewardAmountText;
};

DESCRIBE(PvPResultPopup) {
    FIELDS(resultText, scoreText, rankText, rewardAmountText);
    HANDLERS(OnLobbyButtonClick);
}

}  // namespace asteron
