/*
 * Plays on two speaker tracks, one for the source's own clip and one for its one-shots, so that
 * stopping or replacing the clip leaves the one-shots ringing. Whether the clip plays is told by a
 * deadline in real time and not by the device, so the answer also holds without one. Volume and
 * mute reach both tracks as one audible volume.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/layout/describe.h"

namespace asteron {

Event<AudioClip> AudioSource::sounded;

DESCRIBE(AudioSource) {
    PROPERTIES(clip, loop);
    type.AddProperty("volume", &AudioSource::SetVolume);
    HANDLERS(Play, Stop);
}

void AudioSource::SetClip(AudioClip newClip) {
    if (clip != newClip) {
        Stop();
        clip = newClip;
    }
}

void AudioSource::Play() {
    Stop();
    if (clip && IsActiveAndEnabled()) {
        // A clip of 2 seconds started at 10 ends at 12; a loop counts as playing until `Stop` sets
        // the end to 0.
        endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip.Length();
        Sound(clipTrack, clip, loop);
    }
}

void AudioSource::Stop() {
    endTime = 0;
    Speaker::Stop(clipTrack);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < endTime;
}

void AudioSource::PlayOneShot(AudioClip shot) {
    // The list holds the shots of one frame, so the first call in a new frame empties it.
    if (std::exchange(shotFrame, Time::FrameCount()) != Time::FrameCount()) {
        shotsOfFrame.clear();
    }
    // Five heroes who hit in one frame would only make the same sound five times as loud.
    if (shot && IsActiveAndEnabled() && AudibleVolume() > 0 && std::ranges::count(shotsOfFrame, shot) == 0) {
        shotsOfFrame.push_back(shot);
        Sound(shotTrack, shot, false);
    }
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    isMuted = muted;
    ApplyVolume();
}

void AudioSource::OnDisable() {
    Stop();
    Speaker::Stop(shotTrack);
}

void AudioSource::ApplyVolume() {
    Speaker::SetVolume(clipTrack, AudibleVolume());
    Speaker::SetVolume(shotTrack, AudibleVolume());
}

void AudioSource::Sound(Speaker::Track track, AudioClip sound, bool loops) {
    if (Speaker::IsOpen()) {
        Speaker::Play(track, sound.Samples(), AudibleVolume(), loops);
    }
    if (AudibleVolume() > 0) {
        sounded(sound);
    }
}

}  // namespace asteron
