/*
 * Taps the automation switches of the battle screen and checks that a tap reaches three places:
 * the flag that the fight reads through its mode controller, the text kept in the settings, and
 * the picture of the switch.
 */
#include "app/game/game_manager.h"
#include "base/prefs.h"
#include "engine/graphics/image.h"
#include "tests/support/ui_scene.h"

namespace asteron {
namespace {

class Automation : public UiScene {};

TEST_F(Automation, EachSwitchFlipsItsOwnSettingAndTheFightsFlag) {
    const Ref<Node> home = Node::Create("Stage");
    home->SetActive(false);
    const Ref<GameManager> stage = GameManager::instance = home->AddComponent<GameManager>();
    // A stored text that is neither on nor off reads as off, so the first tap on BossAuto must
    // turn it on.
    Prefs::SetString("BossAuto", "yes");
    stage->OnAutoClick();
    RunSeconds(1);

    const struct {
        const char* key;
        bool (ModeController::*isOn)() const;
        bool startsOn;
    } switches[] = {
        {"SkillAuto", &ModeController::IsSkillAuto, false},
        {"BossAuto", &ModeController::IsBossAuto, false},
        {"PotionAuto", &ModeController::IsPotionAuto, true},
        {"FeverAuto", &ModeController::IsFeverAuto, false},
    };
    for (const auto& [key, isOn, startsOn] : switches) {
        SCOPED_TRACE(key);
        const Ref<Node> row = canvas->Find(key);
        // Two taps bring a switch back to its start: PotionAuto goes off and then on.
        for (const bool expected : {!startsOn, startsOn}) {
            Tap(row);
            const std::string word = expected ? "on" : "off";
            EXPECT_EQ(((*stage).*isOn)(), expected);
            EXPECT_EQ(Prefs::GetString(key), word);
            EXPECT_EQ(row->Find("Switch")->GetComponent<Image>()->GetSprite().Name(), "switch_" + word);
        }
    }
}

}  // namespace
}  // namespace asteron
