#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

/// The audio device. Until it is opened, and where there is none, everything is silent.
namespace asteron::Speaker {

/// Groups the sounds that share a volume and stop together.
using Track = int;

void Open();
void Close();
bool IsOpen();

/// A WAV or OGG file as left and right samples in turn; it needs the device, and throws on a bad file.
std::vector<int16_t> Decode(const std::filesystem::path& file);

Track NewTrack();

/// The samples must outlive the sound. Volumes run from 0 to 1.
void Play(Track track, std::span<const int16_t> samples, float volume, bool loops);
void SetVolume(Track track, float volume);
void Stop(Track track);

}  // namespace asteron::Speaker
