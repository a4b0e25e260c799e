#include "engine/audio/speaker.h"

#include <array>
#include <string>

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/log.h"
#include "engine/audio/sound_recipe.h"
#include "engine/sdl/surface.h"

namespace asteron::Speaker {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kStereo = 2;
constexpr int kChannelCount = 32;
/// A flood of hits must leave room for the music.
constexpr int kChannelsKeptForLoops = 4;

struct Channel {
    Track track = 0;
    Mix_Chunk chunk{};
};

std::array<Channel, kChannelCount> channels;
bool isOpen = false;

int ToMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// ALSA, which SDL tries where no sound server runs, writes eight lines to the terminal when it finds no device, though
/// SDL then says the same in one. While the device opens, ALSA's errors go nowhere; SDL's own error still says why.
class QuietAlsa {
public:
    QuietAlsa() : library(dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL)) { SetHandler(&Ignore); }
    ~QuietAlsa() {
        SetHandler(nullptr);  // ALSA's own again
        if (library != nullptr) {
            dlclose(library);
        }
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    /// The library that SDL loads for ALSA; where it is missing, there is nothing to quiet.
    static constexpr const char* kLibrary = "libasound.so.2";

    /// ALSA's handler of errors: file, line, function, error number and a printf format with its arguments.
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void SetHandler(ErrorHandler handler) const {
        if (void* set = library != nullptr ? dlsym(library, "snd_lib_error_set_handler") : nullptr) {
            reinterpret_cast<SetErrorHandler>(set)(handler);
        }
    }

    void* library;
};

bool OpenDevice() {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", reason.c_str());
        return false;
    }
    return true;
}

void ForEachChannel(Track track, auto action) {
    for (int index = 0; isOpen && index < kChannelCount; ++index) {
        if (channels[index].track == track) {
            action(index);
        }
    }
}

}  // namespace

void Open() {
    isOpen = isOpen || OpenDevice();
    if (isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info("No sound: {}", SDL_GetError());
    }
}

void Close() {
    if (std::exchange(isOpen, false)) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool IsOpen() {
    return isOpen;
}

std::vector<int16_t> Decode(const std::filesystem::path& file) {
    const SdlPointer<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
        ThrowSdlError(file.string());
    }
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(int16_t)};
}

Track NewTrack() {
    static Track last = 0;
    return ++last;
}

void Play(Track track, std::span<const int16_t> samples, float volume, bool loops) {
    for (int index = loops ? 0 : kChannelsKeptForLoops; isOpen && !samples.empty() && index < kChannelCount; ++index) {
        if (Mix_Playing(index) == 0) {
            // The mixer only reads them.
            auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
            channels[index] = {track, {0, bytes, static_cast<Uint32>(samples.size_bytes()), MIX_MAX_VOLUME}};
            Mix_Volume(index, ToMixerVolume(volume));
            Mix_PlayChannel(index, &channels[index].chunk, loops ? -1 : 0);
            return;
        }
    }
}

void SetVolume(Track track, float volume) {
    ForEachChannel(track, [&](int index) { Mix_Volume(index, ToMixerVolume(volume)); });
}

void Stop(Track track) {
    ForEachChannel(track, Mix_HaltChannel);
}

}  // namespace asteron::Speaker
