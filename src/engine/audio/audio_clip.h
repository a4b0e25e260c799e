#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace asteron {

/// A sound of content/sound, or none. It is cheap to copy and stays valid.
class AudioClip {
public:
    AudioClip() = default;

    /// By its path without an extension, "Sounds/SFX/ef_btn_01"; none when it is missing. Throws on a broken recipe.
    static AudioClip Find(std::string_view path);

    /// The clips below a folder, sorted by path.
    static std::vector<AudioClip> List(std::string_view folder);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Without the folder; empty for none.
    std::string Name() const;

    /// In seconds; 0 for none.
    float Length() const;

    /// Left and right in turn; they are made on first use.
    std::span<const int16_t> Samples() const;

private:
    struct Data;

    Data* data = nullptr;
};

void ParseLayoutValue(std::string_view text, AudioClip& value);

}  // namespace asteron
