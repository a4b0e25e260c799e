#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"
#include "engine/component.h"

namespace asteron {

/// Plays one clip of its own, and any number of one-shots over it. All of it stops when the source is disabled.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component);

public:
    /// Raised for every sound that starts audibly, with or without a device.
    static Event<AudioClip> sounded;

    /// Another clip, or none, stops the one that plays.
    AudioClip Clip() const { return clip; }
    void SetClip(AudioClip newClip);

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void PlayOneShot(AudioClip shot);

    /// From 0 to 1; it also holds for the sounds that are already playing.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted);

    /// Read by `Play`.
    bool loop = false;

private:
    void OnDisable() override;
    float AudibleVolume() const { return isMuted ? 0 : volume; }
    void ApplyVolume();
    void Sound(Speaker::Track track, AudioClip sound, bool loops);

    AudioClip clip;
    float volume = 1;
    bool isMuted = false;
    /// The real time at which the clip ends.
    double endTime = 0;
    Speaker::Track clipTrack = Speaker::NewTrack();
    Speaker::Track shotTrack = Speaker::NewTrack();
    std::vector<AudioClip> shotsOfFrame;
    int64_t shotFrame = 0;
};

}  // namespace asteron
