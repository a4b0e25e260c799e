/*
 * Tests music and effects through the audio source of the scene's SoundManager and through the
 * stream of effects that are heard. Music changes by fading, so the tests run time between a scene
 * change and the check of the clip. Muting and volume are kept apart: a fade moves the volume but
 * must leave the mute alone.
 */
#include "base/enum_names.h"
#include "base/prefs.h"
#include "engine/audio/audio_source.h"
#include "tests/support/ui_scene.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

using namespace SoundManager;

class Sound : public UiScene {
protected:
    // Members are initialised after the base class, so the scene that holds this node is already
    // built.
    Ref<AudioSource> music = Node::Root().Find("SoundManager/BGM")->GetComponent<AudioSource>();
};

TEST_F(Sound, EveryNameHasASound) {
    for (const SFXType effect : EnumValues<SFXType>()) {
        // A name whose file is absent would show up here with no length.
        EXPECT_GT(GetLength(effect), 0) << EnumName(effect);
    }
    for (const BGMType piece : EnumValues<BGMType>()) {
        EXPECT_GT(AudioClip::Find("Sounds/BGM/" + EnumName(piece)).Length(), 0) << EnumName(piece);
    }
}

TEST_F(Sound, TheMusicFollowsTheSceneAtTheStoredVolume) {
    RunSeconds(1);
    // The value goes straight into the store, so the change of piece must read it there.
    Prefs::SetFloat("BGMVolume", 0.4f);
    Scenes::loaded("GoldLand");
    RunSeconds(0.3f);
    // The old piece is still fading out at this point; the new clip is set only later.
    EXPECT_EQ(music->Clip().Name(), "stage_bgm");
    RunSeconds(1);
    EXPECT_EQ(music->Clip().Name(), "rushtower_bgm");
    EXPECT_FLOAT_EQ(music->Volume(), 0.4f);

    StopBGM(0.9f);
    RunSeconds(1);
    Scenes::loaded("Lobby");
    // Once the music has been stopped, loading this scene does not start it again.
    EXPECT_FALSE(music->Clip());
}

TEST_F(Sound, AFadeInDoesNotWakeSilencedMusic) {
    RunSeconds(1);
    SetBGMVolume(0);
    Scenes::loaded("PVP");
    RunSeconds(2);
    EXPECT_EQ(music->Clip().Name(), "arena_bgm");
    EXPECT_FLOAT_EQ(music->Volume(), 1) << "the fade-in ran";
    EXPECT_TRUE(music->IsMuted());
    // Switching the music on at half volume does not lift the mute; only a volume above zero, set
    // below, does.
    SetBGMVolumeOnOff(true, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(music->IsMuted());
    SetBGMVolume(1);
    EXPECT_FALSE(music->IsMuted());
}

TEST_F(Sound, SubAudioLetsOnlyItsOwnEffectsThroughAndRestoresTheVolume) {
    std::vector<std::string> heard;
    const Subscription ear = AudioSource::sounded.Subscribe([&](AudioClip clip) { heard.push_back(clip.Name()); });
    SetSFXVolume(0.3f);
    ActiveSubAudio();
    // A repeated call must not save the already changed volume as the one to restore. One
    // InActiveSubAudio is enough to undo both.
    ActiveSubAudio();
    InActiveSubAudio();
    EXPECT_FLOAT_EQ(GetSFXVolume(), 0.3f);

    ActiveSubAudio();
    PlaySFX(SFXType::ef_btn_01);
    // The flag marks the effect as belonging to the sub audio, so it is heard while the plain
    // button sound before it is dropped.
    PlaySFX(SFXType::equip_gatcha_normal, true);
    InActiveSubAudio();
    PlaySFX(SFXType::ef_btn_02);
    EXPECT_THAT(heard, testing::ElementsAre("equip_gatcha_normal", "ef_btn_02"));
}

}  // namespace
}  // namespace asteron
