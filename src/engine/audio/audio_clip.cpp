/*
 * Finds sounds by their path in the sound folder and keeps each one found for the life of the
 * process. A sound has a recording, a recipe or both; the recording is preferred while the speaker
 * is open, and otherwise the recipe is synthesised. An AudioClip only points at the shared entry,
 * whose samples are made when first asked for.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/speaker.h"

namespace asteron {
namespace {

constexpr const char* kRecipeExtension = ".sound";
constexpr const char* kRecordingExtensions[] = {".ogg", ".wav"};

std::filesystem::path SoundFolder() {
    return Paths::Content() / "sound";
}

}  // namespace

struct AudioClip::Data {
    /// A recording can only be decoded with the device open.
    bool PlaysRecording() const { return !recording.empty() && Speaker::IsOpen(); }

    std::string name;
    SoundRecipe recipe;
    std::filesystem::path recording;
    std::optional<std::vector<int16_t>> samples;
};

AudioClip AudioClip::Find(std::string_view path) {
    // The mixer's thread may still read samples while the process ends, so they are never freed.
    static auto& clips = *new std::map<std::string, Data, std::less<>>;
    auto entry = clips.find(path);
    if (entry == clips.end()) {
        const std::string stem = SoundFolder() / path;
        Data data{.name = std::filesystem::path(path).filename()};
        // When both recordings exist the later extension wins, so .wav goes before .ogg.
        for (const char* extension : kRecordingExtensions) {
            if (std::filesystem::exists(stem + extension)) {
                data.recording = stem + extension;
            }
        }
        // A recipe may be missing only if there is a recording. A path with neither gives an empty
        // clip and is not remembered, so the next call looks at the disk again.
        if (const std::optional<std::string> text = Files::TryRead(stem + kRecipeExtension)) {
            data.recipe = SoundRecipe::Parse(*text, stem + kRecipeExtension);
        } else if (data.recording.empty()) {
            return {};
        }
        entry = clips.emplace(path, std::move(data)).first;
    }
    AudioClip clip;
    // Entries of a map stay where they are when others are added, so the pointer holds.
    clip.data = &entry->second;
    return clip;
}

std::vector<AudioClip> AudioClip::List(std::string_view folder) {
    std::set<std::string> paths;
    for (const std::filesystem::path& file : Files::List(SoundFolder() / folder)) {
        // The set joins files that differ only in extension: click.ogg and click.sound are one
        // clip. It also puts the paths in order.
        paths.insert(file.lexically_relative(SoundFolder()).replace_extension());
    }
    std::vector<AudioClip> clips;
    for (const std::string& path : paths) {
        if (const AudioClip clip = Find(path)) {
            clips.push_back(clip);
        }
    }
    return clips;
}

std::string AudioClip::Name() const {
    return data ? data->name : "";
}

float AudioClip::Length() const {
    if (!data) {
        return 0;
    }
    // Samples come in pairs, so twice kSampleRate of them last one second. Asking for the length
    // of a recording decodes all of it.
    return data->PlaysRecording() ? Samples().size() / 2.0f / kSampleRate : data->recipe.Length();
}

std::span<const int16_t> AudioClip::Samples() const {
    if (!data) {
        return {};
    }
    // Filled once and then kept, so later calls return the same memory.
    if (!data->samples) {
        data->samples = data->PlaysRecording() ? Speaker::Decode(data->recording) : data->recipe.Synthesize();
    }
    return *data->samples;
}

void ParseLayoutValue(std::string_view text, AudioClip& value) {
    value = AudioClip::Find(text);
    if (!value) {
        throw std::invalid_argument(fmt::format("unknown sound \"{}\"", text));
    }
}

}  // namespace asteron
