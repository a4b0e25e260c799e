/*
 * Turns the text of a recipe into voices of timed notes, one line at a time. The first word
 * decides whether a line sets something for the whole recipe, starts a voice or adds steps to the
 * voice started last, so a voice must come before its notes. The steps of a voice may run on over
 * several lines. The helpers throw without a position, and `Parse` adds the place and the line.
 */
#include "engine/audio/sound_recipe.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "base/strings.h"

namespace asteron {
namespace {

using Instrument = SoundRecipe::Instrument;
using Wave = SoundRecipe::Wave;

constexpr int kOctave = 12;
/// The letter of each semitone above C that has one.
constexpr std::string_view kScale = "C.D.EF.G.A.B";
/// A stroke of a drum, whose pitch does not matter.
constexpr std::string_view kStroke = "x";
// The same number as C4, so a stroke on an instrument with a pitch sounds as that note.
constexpr int kStrokePitch = 60;

const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
                                         {"pulse", Wave::Pulse}, {"saw", Wave::Saw},           {"bell", Wave::Bell},
                                         {"noise", Wave::Noise}};

const std::map<std::string, float Instrument::*> kSettings{
    {"volume", &Instrument::volume},   {"attack", &Instrument::attack},       {"decay", &Instrument::decay},
    {"sustain", &Instrument::sustain}, {"release", &Instrument::release},     {"slide", &Instrument::slide},
    {"vibrato", &Instrument::vibrato}, {"lowpass", &Instrument::lowpass},     {"highpass", &Instrument::highpass},
    {"echo", &Instrument::echo},       {"echoLevel", &Instrument::echoLevel}, {"pan", &Instrument::pan}};

template <class Value>
Value LookUp(const std::map<std::string, Value>& known, const std::string& word) {
    const auto found = known.find(word);
    if (found == known.end()) {
        throw std::runtime_error(fmt::format("Unknown word \"{}\"", word));
    }
    return found->second;
}

Instrument ParseInstrument(const std::vector<std::string>& words) {
    Instrument instrument;
    for (size_t index = 1; index < words.size(); ++index) {
        const std::vector<std::string> pair = Split(words[index], '=');
        // A word without "=" names the wave; a later word replaces what an earlier one set.
        if (pair.size() == 1) {
            instrument.wave = LookUp(kWaves, pair[0]);
            continue;
        }
        const auto setting = LookUp(kSettings, pair[0]);
        instrument.*setting = ParseFloat(pair[1]);
        // Only these two mean something below zero: a falling pitch and the left side.
        if (instrument.*setting < 0 && setting != &Instrument::slide && setting != &Instrument::pan) {
            throw std::runtime_error(fmt::format("\"{}\" cannot be below zero", pair[0]));
        }
    }
    return instrument;
}

/// "C4", "F#5" or "Bb2".
int ParsePitch(std::string_view name) {
    if (name == kStroke) {
        return kStrokePitch;
    }
    // The index in the scale is the semitone, as F is at 5. A dot stands for a black key and must
    // not pass as a letter.
    const size_t semitone = name.size() < 2 || name[0] == '.' ? std::string_view::npos : kScale.find(name[0]);
    if (semitone != std::string_view::npos) {
        const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
        if (const std::optional<int> octave = TryParseInt(name.substr(accidental == 0 ? 1 : 2))) {
            // A4 gives (4 + 1) * 12 + 9 = 69, and Bb2 gives 36 + 11 - 1 = 46.
            return (*octave + 1) * kOctave + static_cast<int>(semitone) + accidental;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
}

void AddStep(SoundRecipe::Voice& voice, const std::string& word) {
    if (word == "-") {
        for (SoundRecipe::Note& note : voice.notes) {
            // Lengthens only the notes that end where this step begins, so a chord is held as a
            // whole. In "C4 - . -" the first dash makes the note 2 steps long; the second finds it
            // ended at step 2, not 3, and acts as a rest.
            note.steps += note.firstStep + note.steps == voice.steps;
        }
    } else if (word != ".") {
        for (const std::string& name : Split(word, '+')) {
            voice.notes.push_back({.pitch = ParsePitch(name), .firstStep = voice.steps});
        }
    }
    ++voice.steps;
}

void ParseLine(SoundRecipe& recipe, const std::vector<std::string>& words) {
    if (words[0] == "loop") {
        // A step line without a value above zero matches no branch here and ends in an error:
        // before the first voice as an unexpected line, after it as a word that is not a note.
        recipe.isLoop = true;
    } else if (words[0] == "step" && words.size() == 2 && ParseFloat(words[1]) > 0) {
        recipe.stepSeconds = ParseFloat(words[1]);
    } else if (words[0] == "voice") {
        recipe.voices.push_back({.instrument = ParseInstrument(words)});
    } else if (recipe.voices.empty()) {
        throw std::runtime_error("Expected step, loop or voice");
    } else {
        for (const std::string& word : words) {
            if (word != "|") {
                AddStep(recipe.voices.back(), word);
            }
        }
    }
}

}  // namespace

SoundRecipe SoundRecipe::Parse(std::string_view text, std::string_view place) {
    SoundRecipe recipe;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++lineNumber;
        const std::vector<std::string> words = Split(Trim(line), ' ', SplitOptions::RemoveEmpty);
        try {
            // Only a leading # makes a comment, since one further on may be a sharp.
            if (!words.empty() && !words[0].starts_with('#')) {
                ParseLine(recipe, words);
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", place, lineNumber, error.what()));
        }
    }
    return recipe;
}

}  // namespace asteron
