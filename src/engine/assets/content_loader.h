#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/prefab.h"
#include "engine/sprite.h"

namespace asteron {
struct AnimatorController;
}

/// Loads layouts, sprites and figures by label. A label is a catalogue, content/labels/<Label>.json:
///
///     {"layouts": ["Prefabs/Pet/Cat", "Prefabs/Character/"], "sprites": ["Pet/Sprite_Cat_Icon"]}
///
/// An entry of "figures" gives a controller an address, "Cat_UI = Animations/Pet/Cat/Controller", and may use the
/// braces of sprite lists.
///
/// An entry that ends in a slash stands for everything in that folder. When the content server's catalogue
/// differs from the installed one, downloading it into the data folder makes it take that one's place.
///
/// Every callback runs exactly once and on a later frame, also after a failure. Wrap those of a view in `WhileAlive`.
namespace asteron::ContentLoader {

struct Location {
    /// The path of a layout, the name of a sprite, or the address of a figure.
    std::string address;
    bool isSprite = false;
    /// The path of a figure's controller; empty for anything else.
    std::string controller;

    bool operator==(const Location&) const = default;
};

/// One of `prefab`, `sprite` and `figure` is set.
struct Asset {
    /// The last part of its address.
    std::string name;
    Prefab prefab;
    Sprite sprite;
    const AnimatorController* figure = nullptr;
};

struct Download {
    bool isDone = false;
    /// From 0 to 1.
    float progress = 0;
};

using Completion = std::function<void(bool isSucceed)>;

/// Prepares the folder for downloads.
void Initialize(Completion onDone);

/// The bytes that `DownloadLabel` would fetch: 0 when the label is up to date, none when the server does not tell.
void GetDownloadSize(const std::string& label, std::function<void(std::optional<int64_t> bytes)> onDone);
std::shared_ptr<const Download> DownloadLabel(const std::string& label, Completion onDone = {});

/// One location for each address, in the catalogue's order; none for a label that is not on this device.
void LoadLocations(const std::string& label, std::function<void(const std::vector<Location>&)> onDone);

/// Calls `onAsset` for each asset that loads, then `onDone` with whether all of them did.
void LoadAssets(std::vector<Location> locations, std::function<void(const Asset&)> onAsset, Completion onDone = {});
/// `LoadLocations` and `LoadAssets` in one; it fails for a label that is not on this device.
void LoadLabel(const std::string& label, std::function<void(const Asset&)> onAsset, Completion onDone = {});

/// The sprite is none when there is no such address.
void LoadSprite(const std::string& address, std::function<void(Sprite)> onDone);

/// For the frame loop.
void Poll();

}  // namespace asteron::ContentLoader
