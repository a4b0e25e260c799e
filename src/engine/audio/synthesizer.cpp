/*
 * Renders a recipe into 16-bit stereo samples. Each voice renders its notes in mono and adds them,
 * with their echoes, to one mix of floats; only the finished mix is turned into integers, so sums
 * may be too loud on the way. The mix is a ring in which a note that passes the end goes on at the
 * start. A loop needs this to join up, while the length of any other sound leaves room for its
 * tail.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "engine/audio/sound_recipe.h"

namespace asteron {
namespace {

using Instrument = SoundRecipe::Instrument;
using Wave = SoundRecipe::Wave;
using Signal = std::vector<float>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kConcertPitch = 69;
constexpr float kConcertHertz = 440;
constexpr float kVibratoHertz = 5.5f;
/// Overtones above this would fold back as a harsh whistle.
constexpr float kHighestOvertoneHertz = 9000;
constexpr int kMostOvertones = 24;
constexpr int kCycleLength = 1024;
/// Pitch and level move slowly, so they are worked out once for this many frames.
constexpr int kBlockFrames = 32;
/// The level has fallen by this power of e when the decay time is over.
constexpr float kDecayDepth = 4;
constexpr int kEchoCount = 2;
constexpr float kLoudestSample = 32767;
constexpr std::array kBellOvertones{1.0f, 0.35f, 0.0f, 0.2f, 0.0f, 0.0f, 0.08f};

int ToFrames(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

float Hertz(float pitch) {
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
    return kConcertHertz * std::exp2((pitch - kConcertPitch) / 12);
}

/// The level of the overtone at `multiple` times the pitch.
float OvertoneLevel(Wave wave, int multiple) {
    const bool isOdd = multiple % 2 == 1;
    switch (wave) {
        case Wave::Triangle:
            return isOdd ? (multiple % 4 == 1 ? 0.85f : -0.85f) / (multiple * multiple) : 0;
        case Wave::Square:
            return isOdd ? 0.9f / multiple : 0;
        case Wave::Pulse:
            // The series of a pulse that is high for a quarter of the cycle, which has next to
            // nothing at every fourth overtone.
            return 0.8f * std::sin(multiple * kTurn / 8) / multiple;
        case Wave::Saw:
            return 0.6f / multiple;
        case Wave::Bell:
            return multiple <= std::ssize(kBellOvertones) ? 0.8f * kBellOvertones[multiple - 1] : 0;
        default:
            // The sine is its pitch alone. Noise comes here too, but its cycle is not read.
            return multiple == 1;
    }
}

Signal OneCycle(Wave wave, float hertz) {
    // One entry more than the cycle has, so that interpolation can read `index + 1` without
    // wrapping.
    Signal cycle(kCycleLength + 1);
    // A pitch of 440 Hz gets 20 overtones, 100 Hz gets 24 instead of 90, and one above the limit
    // still keeps itself.
    const int overtones = std::clamp(static_cast<int>(kHighestOvertoneHertz / hertz), 1, kMostOvertones);
    for (int multiple = 1; multiple <= overtones; ++multiple) {
        const float level = OvertoneLevel(wave, multiple);
        for (int index = 0; level != 0 && index <= kCycleLength; ++index) {
            cycle[index] += level * std::sin(kTurn * multiple * index / kCycleLength);
        }
    }
    return cycle;
}

float Envelope(const Instrument& instrument, float time, float held) {
    // An attack of 0 never reaches the division, because no time lies below it.
    const float rise = time < instrument.attack ? time / instrument.attack : 1;
    const float decayed = std::max(0.0f, time - instrument.attack) / std::max(instrument.decay, 1.0f / kSampleRate);
    // Falls from 1 towards `sustain`; after the decay time e^-4, about 0.02, of the way is left.
    const float body = std::lerp(instrument.sustain, 1.0f, std::exp(-kDecayDepth * decayed));
    const float fall = time > held ? std::max(0.0f, 1 - (time - held) / instrument.release) : 1;
    return instrument.volume * rise * body * fall;
}

/// Keeps what lies below `hertz`, or else what lies above.
void Filter(Signal& signal, float hertz, bool keepsLow) {
    // The share of the distance to each new sample that the low part covers in one frame, about
    // 0.13 at 1000 Hz. What it fails to follow is the high part.
    const float follow = 1 - std::exp(-kTurn * hertz / kSampleRate);
    float low = 0;
    for (float& sample : signal) {
        low += (sample - low) * follow;
        sample = keepsLow ? low : sample - low;
    }
}

Signal RenderNote(const Instrument& instrument, int pitch, float held) {
    Signal signal(ToFrames(held + instrument.release));
    // The cycle is made for the highest pitch of the slide, so that a rising note does not carry
    // its overtones past the limit. A falling one is highest at its start.
    const Signal cycle = OneCycle(instrument.wave, Hertz(pitch + std::max(0.0f, instrument.slide)));
    // Noise has a source of its own: sound must not use up the game's random numbers.
    std::minstd_rand noise;
    std::uniform_real_distribution<float> noiseRange(-1, 1);
    float phase = 0;
    for (size_t first = 0; first < signal.size(); first += kBlockFrames) {
        const float time = static_cast<float>(first) / kSampleRate;
        // The slide is complete when the note is let go, and the pitch stays there through the
        // release.
        const float bend = instrument.slide * std::min(1.0f, time / held) +
                           instrument.vibrato * std::sin(kTurn * kVibratoHertz * time);
        const float stride = Hertz(pitch + bend) / kSampleRate;
        const float level = Envelope(instrument, time, held);
        const float nextLevel = Envelope(instrument, time + static_cast<float>(kBlockFrames) / kSampleRate, held);
        for (size_t frame = first; frame < std::min(signal.size(), first + kBlockFrames); ++frame) {
            const int index = static_cast<int>(phase * kCycleLength);
            const float value = instrument.wave == Wave::Noise
                                    ? noiseRange(noise)
                                    : cycle[index] + (cycle[index + 1] - cycle[index]) * (phase * kCycleLength - index);
            // The level runs in a straight line from block to block, as a jump every 32 frames
            // would be heard.
            signal[frame] = value * (level + (nextLevel - level) * (frame - first) / kBlockFrames);
            phase += stride;
            // The phase counts cycles. Without its whole part it stays below 1, so `index` is at
            // most 1023.
            phase -= static_cast<int>(phase);
        }
    }
    if (instrument.lowpass > 0) {
        Filter(signal, instrument.lowpass, true);
    }
    if (instrument.highpass > 0) {
        Filter(signal, instrument.highpass, false);
    }
    return signal;
}

/// What runs past the end of the mix goes on at its start.
void AddToMix(Signal& mix, const Signal& note, int firstFrame, float level, float pan) {
    // Panning only lowers the far side: 0.5 gives 0.5 on the left and 1 on the right.
    const float left = level * std::min(1.0f, 1 - pan);
    const float right = level * std::min(1.0f, 1 + pan);
    // The length of the mix is even, so the remainder is even too and falls on a left sample.
    size_t at = 2 * static_cast<size_t>(firstFrame) % mix.size();
    for (const float sample : note) {
        mix[at] += sample * left;
        mix[at + 1] += sample * right;
        at = at + 2 == mix.size() ? 0 : at + 2;
    }
}

void AddWithEchoes(Signal& mix, const Signal& note, int firstFrame, const Instrument& instrument) {
    AddToMix(mix, note, firstFrame, 1, instrument.pan);
    for (int echo = 1; instrument.echo > 0 && echo <= kEchoCount; ++echo) {
        // With a level of 0.3 the echoes have 0.3 and 0.09, the first on the opposite side and the
        // second on the note's own.
        AddToMix(mix, note, firstFrame + ToFrames(echo * instrument.echo), std::pow(instrument.echoLevel, echo),
                 echo % 2 == 1 ? -instrument.pan : instrument.pan);
    }
}

int LongestSteps(const SoundRecipe& recipe) {
    int steps = 0;
    for (const SoundRecipe::Voice& voice : recipe.voices) {
        steps = std::max(steps, voice.steps);
    }
    return steps;
}

void AddVoice(Signal& mix, const SoundRecipe::Voice& voice, const SoundRecipe& recipe) {
    const int totalSteps = recipe.isLoop ? LongestSteps(recipe) : voice.steps;
    std::map<std::pair<int, int>, Signal> rendered;
    for (const SoundRecipe::Note& note : voice.notes) {
        // Notes of equal pitch and length share one rendering. The map serves a single voice, as
        // its key leaves out the instrument.
        Signal& signal = rendered[{note.pitch, note.steps}];
        if (signal.empty()) {
            signal = RenderNote(voice.instrument, note.pitch, note.steps * recipe.stepSeconds);
        }
        // In a loop of 16 steps, a note at step 1 of a voice of 4 sounds at 1, 5, 9 and 13.
        // Outside a loop the total is the voice's own, and the note sounds once.
        for (int step = note.firstStep; step < totalSteps; step += voice.steps) {
            AddWithEchoes(mix, signal, ToFrames(static_cast<double>(step) * recipe.stepSeconds), voice.instrument);
        }
    }
}

/// Rounds off loud peaks instead of cutting them.
int16_t ToSample(float value) {
    const float held = std::clamp(value, -1.5f, 1.5f);
    // The curve reaches 1.5 - 0.5 = 1 at the clamp and is level there; further out it would fall
    // again. A quiet 0.5 becomes about 0.48.
    return static_cast<int16_t>((held - held * held * held * 4 / 27) * kLoudestSample);
}

}  // namespace

float SoundRecipe::Length() const {
    if (isLoop) {
        return LongestSteps(*this) * stepSeconds;
    }
    float length = 0;
    for (const Voice& voice : voices) {
        // Room for the release after the last echo: 0.4 seconds of steps, a release of 0.05 and an
        // echo of 0.2 make 0.85.
        const float tail = voice.instrument.release + kEchoCount * voice.instrument.echo;
        length = std::max(length, voice.steps * stepSeconds + tail);
    }
    return length;
}

std::vector<int16_t> SoundRecipe::Synthesize() const {
    Signal mix(2 * static_cast<size_t>(ToFrames(Length())));
    // `AddToMix` divides by the size of the mix, so an empty one must not get there.
    if (mix.empty()) {
        return {};
    }
    for (const Voice& voice : voices) {
        AddVoice(mix, voice, *this);
    }
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), ToSample);
    return samples;
}

}  // namespace asteron
