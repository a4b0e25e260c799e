/*
 * Plays the settings screen, the sleep mode and the deletion of an account by script, then checks
 * the stored preferences and the state that the sound, drawing and battle code share.
 */
#include "app/game/game_manager.h"
#include "base/prefs.h"
#include "battle/fever/fever_manager.h"
#include "battle/presentation/camera_manager.h"
#include "battle/presentation/damage_frame_info.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/renderer.h"
#include "tests/support/played_game.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

using Settings = PlayedGame;

TEST_F(Settings, ChangesReachTheDiskAndComeBackAfterASleep) {
    // The camera shake is tapped twice and so ends where it began, while the damage font is tapped
    // once and ends off.
    Play(
        "login\ntap MenuButton\ntap SettingButton\ntap DamageFont\ntap CameraShake\ntap CameraShake\n"
        "drag sfxSlider/Handle -300 0\nwait 1");
    Prefs::Reload();
    // The fallback of 1 lies outside the range expected below, so a volume that was never stored
    // fails.
    const float volume = Prefs::GetFloat("SFXVolume", 1);
    EXPECT_THAT(volume, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f)));
    EXPECT_EQ(Prefs::GetString("DamageFont"), "off");
    EXPECT_FALSE(DamageFrameInfo::isShowDamageFont);

    GameManager::instance->OnSleepModePopup();
    EXPECT_EQ(Renderer::Interval(), 3);
    EXPECT_EQ(SoundManager::GetSFXVolume(), 0);
    EXPECT_FALSE(FeverManager::isFeverModeEffect);
    EXPECT_TRUE(CameraManager::isCameraShake);

    Play("drag UnlockHandle 600 0");
    EXPECT_EQ(Renderer::Interval(), 1);
    // Waking has to bring back the volume that the player chose, not the default, and leave the
    // damage font off.
    EXPECT_EQ(SoundManager::GetSFXVolume(), volume);
    EXPECT_TRUE(FeverManager::isFeverModeEffect);
    EXPECT_FALSE(DamageFrameInfo::isShowDamageFont);
}

// A name that the server gave is longer than one that a player may choose, and must still be typed in full.
TEST_F(Settings, AnAccountWithALongGivenNameCanStillBeDeleted) {
    Play("login");
    PlayerInfo()->name = "모험가123456789";
    Play(
        "tap MenuButton\ntap SettingButton\ntap \"회원 탈퇴\"\ntap DeleteInput\ntype \"모험가123456789\"\n"
        "tap ConfirmDelete\nwait-for SimpleTextPopup/\"회원 탈퇴\"");
}

TEST_F(Settings, ASleepOutlastsAReloadOfTheScene) {
    Play("login\ntap MenuButton\ntap SleepButton\nwait 60");
    GameManager::instance->SceneChange("Game");
    // The text stops before the last digit of the seconds, as the exact second may vary. A count
    // that began again with the scene would show only about five seconds.
    Play("wait 5\nexpect \"/ 00:01:0\"");
}

}  // namespace
}  // namespace asteron
