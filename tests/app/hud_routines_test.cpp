/*
 * Runs the attendance routine of the start-up queue against a scripted server that fails it, and
 * checks that the queued step is still finished, once, so that the steps behind it aren't held up.
 */
#include "app/hud/game_scene_ui.h"
#include "tests/net/scripted_server.h"
#include "ui/popups/action.h"

namespace asteron {
namespace {

class StartUpStep : public IAction {
public:
    bool IsPlay() override { return true; }
    void OnExcute() override {}
    void OnFinish() override { ++finishes; }

    int finishes = 0;
};

class HudRoutines : public ScriptedServerTest {};

TEST_F(HudRoutines, AnAttendanceThatCannotLoadLetsTheStartUpQueueGoOn) {
    const Ref<Component> host = Node::Create("Host")->AddComponent<Component>();
    // The first is a refusal of one request; the second drops the whole batch.
    for (const char* code : {"ERROR_SOMETHING_ELSE", "ERROR_INVALID_API"}) {
        SCOPED_TRACE(code);
        // Only the first answer of the batch is turned into a failure.
        edit = [code](std::vector<Json>& answers) { answers.front().Set("result", "false").Set("error_code", code); };
        const auto step = std::make_shared<StartUpStep>();
        host->StartRoutine(GameSceneUI::CoOpenAttendancePopup(step));
        RunFrames();
        // The step is still open while the answer is outstanding.
        EXPECT_EQ(step->finishes, 0);
        RunSeconds(1);
        EXPECT_EQ(step->finishes, 1);
    }
    // The refusal of a single request doesn't reach the error handler.
    EXPECT_THAT(errors, testing::ElementsAre("ERROR_INVALID_API"));
}

}  // namespace
}  // namespace asteron
