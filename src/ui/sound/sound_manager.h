#pragma once

#include <boost/describe/enum.hpp>

namespace asteron {

/// Each name is a clip of Sounds/BGM.
BOOST_DEFINE_ENUM_CLASS(BGMType, title_bgm, stage_bgm, arena_bgm, story_bgm, rushtower_bgm)

/// Each name is a clip of Sounds/SFX.
BOOST_DEFINE_ENUM_CLASS(SFXType, ef_destroy_npc, ef_popup_stage_clear, fever, ef_boss_warning, ef_hit_enemy_01,
                        ef_hit_enemy_02, ef_hit_enemy_03, ef_enemy_critical_hit_02, ef_skill_use, ef_btn_01, ef_btn_02,
                        ef_btn_03, ef_btn_go, ef_btn_story_cut, ef_upgrade, ef_upgrade_alert, boss_btn,
                        equip_gatcha_A_special, equip_gatcha_normal, ef_equip_l_gacha_effect)

/// The music, which follows the scene, and the sound effects. Volumes go from 0 to 1, fades are scaled seconds.
namespace SoundManager {

/// Once, before the first scene. Until then effects are silent and everything else throws.
void InitSoundManager();

/// Fades the playing music out and the new one in, to the stored "BGMVolume". The same music plays on.
void PlayBGM(BGMType type, float fade);
void StopBGM(float fade);
/// Fades to the stored volume, or to silence.
void SetBGMVolumeOnOff(bool isOn, float fade);
/// Music that was set to 0 stays silent through later fades, until it is set again.
void SetBGMVolume(float volume);

/// In sub-audio mode only the effects with `useSub` sound.
void PlaySFX(SFXType type, bool useSub = false);
void SetSFXVolume(float volume);
float GetSFXVolume();
/// In seconds; 0 without a clip.
float GetLength(SFXType type);

/// Enter and leave sub-audio mode, which mutes the fight behind a gacha result.
void ActiveSubAudio();
void InActiveSubAudio();
void SetUseSubSFX(bool isUsed);
bool GetUseSubSFX();
void SetSubSFXVol(float volume);
float GetSubSFXVol();

}  // namespace SoundManager
}  // namespace asteron
