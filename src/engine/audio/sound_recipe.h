#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace asteron {

/// Frames a second of everything that is synthesised and played.
constexpr int kSampleRate = 44100;

/// A sound or a piece of music written as notes; docs/art.md describes the format.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Pulse, Saw, Bell, Noise };

    /// Times are in seconds and pitches in semitones.
    struct Instrument {
        Wave wave = Wave::Sine;
        float volume = 0.3f;
        float attack = 0.004f;
        /// The time in which the level falls most of the way to `sustain`.
        float decay = 0.3f;
        float sustain = 0;
        float release = 0.05f;
        /// How far the pitch moves during a note.
        float slide = 0;
        float vibrato = 0;
        /// In hertz; 0 is no filter.
        float lowpass = 0;
        float highpass = 0;
        /// The delay of the echo, and its level against the note.
        float echo = 0;
        float echoLevel = 0.3f;
        /// From -1, left, to 1.
        float pan = 0;
    };

    struct Note {
        /// 69 is the A of 440 Hz.
        int pitch = 0;
        int firstStep = 0;
        int steps = 1;
    };

    struct Voice {
        Instrument instrument;
        std::vector<Note> notes;
        int steps = 0;
    };

    float stepSeconds = 0.1f;
    /// Shorter voices repeat until the longest ends, and what rings on after the end is heard at the start.
    bool isLoop = false;
    std::vector<Voice> voices;

    /// Throws with `place` and the line at fault.
    static SoundRecipe Parse(std::string_view text, std::string_view place);

    /// In seconds.
    float Length() const;

    /// Left and right samples in turn.
    std::vector<int16_t> Synthesize() const;
};

}  // namespace asteron
