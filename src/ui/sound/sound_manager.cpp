/*
 * Plays the music through one source and the effects through two, all on nodes under a home that
 * outlives the scenes. Clips are matched by name to the enumerations at the start, and each loaded
 * scene is looked up in a table for its music. Music fades are tweens tied to `bgmSource`;
 * `PlayBGM`, `StopBGM` and `SetBGMVolumeOnOff` kill the one under way before they begin another.
 * Sub-audio mode moves the effects from `sfxSource` to `subSfxSource`.
 */
#include "ui/sound/sound_manager.h"

#include <map>
#include <string>

#include "base/enum_names.h"
#include "base/prefs.h"
#include "base/runs.h"
#include "engine/audio/audio_source.h"
#include "engine/scenes.h"
#include "engine/tween/tween.h"

namespace asteron::SoundManager {
namespace {

constexpr float kSceneFadeSeconds = 0.5f;

// A scene that is not listed here leaves the playing music as it is.
const std::map<std::string, BGMType> kSceneMusic{
    {"Title", BGMType::title_bgm},         {"Game", BGMType::stage_bgm},
    {"PVP", BGMType::arena_bgm},           {"Story", BGMType::story_bgm},
    {"RushTower", BGMType::rushtower_bgm}, {"DealRank", BGMType::rushtower_bgm},
    {"GoldLand", BGMType::rushtower_bgm},  {"CollectEvent", BGMType::rushtower_bgm},
};

Ref<AudioSource> bgmSource;
Ref<AudioSource> sfxSource;
Ref<AudioSource> subSfxSource;
std::map<BGMType, AudioClip> bgmDic;
std::map<SFXType, AudioClip> sfxDic;
bool useSubSFX = false;
float subSFXVol = 0;

// Keep this below the variables it names: the globals of a file are initialized in order of
// declaration, so here they exist already.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(bgmSource, sfxSource, subSfxSource, bgmDic, sfxDic, useSubSFX, subSFXVol);

float StoredMusicVolume() {
    return Prefs::GetFloat("BGMVolume", 1);
}

Ref<AudioSource> AddSource(std::string name, const Ref<Node>& parent, float volume) {
    const Ref<AudioSource> source = Node::Create(std::move(name), parent)->AddComponent<AudioSource>();
    source->SetVolume(volume);
    return source;
}

template <class Type>
void LoadClips(const std::string& kind, std::map<Type, AudioClip>& clips) {
    for (const AudioClip& clip : AudioClip::List("Sounds/" + kind)) {
        const auto type = TryParseEnum<Type>(clip.Name());
        // The warning covers two cases: a name that is no member of the enumeration, and a second
        // clip for the same member, where `emplace` keeps the first.
        if (!type || !clips.emplace(*type, clip).second) {
            Log::Warning("{} Enum Not Exist :{}", kind, clip.Name());
        }
    }
}

Tween FadeMusic(float to, float seconds) {
    // Starting from the present volume lets a fade take over from a killed one without a jump.
    return Tween::Value(bgmSource, bgmSource->Volume(), to, seconds,
                        [](float volume) { bgmSource->SetVolume(volume); });
}

void StartMusic(AudioClip clip, float fade) {
    bgmSource->Stop();
    bgmSource->SetClip(clip);
    // With a fade the clip has to start at 0, or its first moment would sound at full volume. The
    // stored volume is read only now, so a setting changed during the fade-out already counts.
    bgmSource->SetVolume(fade > 0 ? 0 : StoredMusicVolume());
    bgmSource->Play();
    if (fade > 0) {
        FadeMusic(StoredMusicVolume(), fade);
    }
}

void OnSceneLoaded(const std::string& scene) {
    if (const auto music = kSceneMusic.find(scene); music != kSceneMusic.end()) {
        PlayBGM(music->second, kSceneFadeSeconds);
    }
}

}  // namespace

void InitSoundManager() {
    const Ref<Node> home = Node::Create("SoundManager");
    home->KeepAcrossScenes();
    Scenes::loaded.Add(OnSceneLoaded);

    const float effectVolume = Prefs::GetFloat("SFXVolume", 1);
    bgmSource = AddSource("BGM", home, StoredMusicVolume());
    bgmSource->loop = true;
    sfxSource = AddSource("SFX", home, effectVolume);
    subSfxSource = AddSource("SUBSFX", home, effectVolume);
    // A second start in one process, as tests make, finds the clips again rather than twice.
    bgmDic.clear();
    sfxDic.clear();
    useSubSFX = false;
    LoadClips("BGM", bgmDic);
    LoadClips("SFX", sfxDic);
}

void PlayBGM(BGMType type, float fade) {
    const AudioClip playing = bgmSource->Clip();
    const AudioClip clip = bgmDic[type];
    // The test of `playing` keeps two empty clips from passing for the same music, since `bgmDic`
    // gives an empty clip for a type that has none.
    if (playing && playing == clip) {
        return;
    }
    // Without this the earlier fade would go on writing the volume against the new one.
    Tween::KillAll(bgmSource);
    // The fades run one after the other: with 0.5 the old music takes half a second to go and the
    // new one another half to come. With nothing playing there is nothing to wait for.
    if (playing && fade > 0) {
        FadeMusic(0, fade).OnComplete([clip, fade] { StartMusic(clip, fade); });
    } else {
        StartMusic(clip, fade);
    }
}

void StopBGM(float fade) {
    // Taking the clip away lets a later `PlayBGM` of the same type start it again instead of
    // returning early.
    const auto clear = [] { bgmSource->SetClip({}); };
    Tween::KillAll(bgmSource);
    if (bgmSource->Volume() > 0) {
        FadeMusic(0, fade).OnComplete(clear);
    } else {
        clear();
    }
}

void SetBGMVolumeOnOff(bool isOn, float fade) {
    Tween::KillAll(bgmSource);
    // Silence here is only a volume of 0. The clip stays set, so turning the music on again needs
    // no new start.
    FadeMusic(isOn ? StoredMusicVolume() : 0, fade);
}

void SetBGMVolume(float volume) {
    bgmSource->SetVolume(volume);
    bgmSource->SetMuted(volume <= 0);
}

void PlaySFX(SFXType type, bool useSub) {
    const AudioClip clip = sfxDic[type];
    // The test of `sfxSource` covers calls made before the sources exist or after they are gone.
    if (!clip || !sfxSource) {
        return;
    }
    // Outside sub-audio mode `useSub` makes no difference.
    if (!useSubSFX) {
        sfxSource->PlayOneShot(clip);
    } else if (useSub) {
        // Copied before each effect, so a value from `SetSubSFXVol` is heard from the next one on.
        subSfxSource->SetVolume(subSFXVol);
        subSfxSource->PlayOneShot(clip);
    }
}

void SetSFXVolume(float volume) {
    sfxSource->SetVolume(volume);
}

float GetSFXVolume() {
    return sfxSource->Volume();
}

float GetLength(SFXType type) {
    return sfxDic[type].Length();
}

// The sub source holds the volume to come back to, so a second call must not replace it with the muted one.
void ActiveSubAudio() {
    if (!std::exchange(useSubSFX, true)) {
        // With effects at 0.8, the sub source goes to 0.8 and the main one to 0; leaving the mode
        // reads the 0.8 back from the sub source.
        subSFXVol = sfxSource->Volume();
        subSfxSource->SetVolume(subSFXVol);
        sfxSource->SetVolume(0);
    }
}

// When the game ends in the middle of a reveal, the sources are gone before the screen is.
void InActiveSubAudio() {
    if (std::exchange(useSubSFX, false) && sfxSource && subSfxSource) {
        sfxSource->SetVolume(subSfxSource->Volume());
    }
}

void SetUseSubSFX(bool isUsed) {
    // Changes which effects sound but moves no volume, unlike `ActiveSubAudio` and
    // `InActiveSubAudio`.
    useSubSFX = isUsed;
}

bool GetUseSubSFX() {
    return useSubSFX;
}

void SetSubSFXVol(float volume) {
    subSFXVol = volume;
}

float GetSubSFXVol() {
    return subSfxSource->Volume();
}

}  // namespace asteron::SoundManager
