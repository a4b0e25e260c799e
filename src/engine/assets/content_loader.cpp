/*
 * Runs content requests as queued jobs, which Poll finishes from the frame loop. Work on local
 * files is ready at the next Poll, while work on the network waits for its request. A label leads
 * to a catalogue, the catalogue to a list of locations, and each location to an asset. Downloads
 * only store a catalogue on the device; the loading functions read whichever local one comes
 * first.
 */
#include "engine/assets/content_loader.h"

#include <algorithm>

#include "base/event.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/pictures/sprite_row.h"
#include "engine/web/web_request.h"

namespace asteron::ContentLoader {
namespace {

constexpr std::string_view kLabelFolder = "labels";
constexpr const char* kRemoteFolder = "Bundle/Android/";

struct Job {
    /// Asked every frame; without one the job is ready in the next.
    std::function<bool()> isReady;
    Action finish;
};

// In the order they were asked for. Poll swaps the list out while it works, so what is added
// meanwhile lands in a fresh one.
std::vector<Job> jobs;

/// A load that a run asked for is not finished in the next.
[[maybe_unused]] const bool kForgottenAtRunEnd = (Runs::AtEnd([] { jobs.clear(); }), true);

void Later(Action finish) {
    jobs.push_back({.finish = std::move(finish)});
}

void Report(const Completion& onDone, bool isSucceed) {
    if (onDone) {
        onDone(isSucceed);
    }
}

/// A label may hold an id from the server's tables, so it must not be able to name another folder.
std::string FileName(const std::string& label) {
    // The same name serves on the device and on the server.
    return UrlEncode(label) + ".json";
}

std::filesystem::path DownloadFolder() {
    return Paths::Data() / kLabelFolder;
}

// The root must be an object, so a list is refused even though it is valid JSON. ReadLocations
// relies on this check when it parses the text again.
bool IsCatalogue(std::string_view text) {
    return Json::TryParse(text).value_or(Json()).IsObject();
}

std::optional<std::string> LocalCatalogue(const std::string& label) {
    // The order is the precedence: a download hides the installed catalogue, and the generated one
    // comes last. A file that is no catalogue is passed over, so a damaged download falls back to
    // the next folder.
    for (const auto& folder : {DownloadFolder(), Paths::Content() / kLabelFolder, Paths::Generated() / kLabelFolder}) {
        if (auto text = Files::TryRead(folder / FileName(label)); text && IsCatalogue(*text)) {
            return text;
        }
    }
    return std::nullopt;
}

WebRequest RequestCatalogue(const std::string& label) {
    return WebRequest::Get(ContentServerUrl(kRemoteFolder + FileName(label)));
}

bool BroughtCatalogue(const WebRequest& request, const std::string& label) {
    // A request can succeed and still bring something else, such as a web page, so the body is
    // checked before it counts or is stored.
    if (request.IsSucceed() && IsCatalogue(request.Body())) {
        return true;
    }
    Log::Warning("Content label {}: {}", label, request.IsSucceed() ? "not a catalogue" : request.Error());
    return false;
}

bool StoreCatalogue(const std::string& label, const std::string& text) {
    try {
        Files::Write(DownloadFolder() / FileName(label), text);
        return true;
    } catch (const FileError& error) {
        // Turned into a result and not passed on, because the caller has yet to report to its own
        // callback.
        Log::Error("{}", error.what());
        return false;
    }
}

/// An entry is one address or a whole folder. One that leads out of the content stands for nothing.
std::vector<std::string> AddressesOf(std::string entry, bool isSprite) {
    if (Contains(entry, "..") || entry.starts_with('/')) {
        return {};
    }
    if (!entry.ends_with('/')) {
        return {entry};
    }
    // Whether the entry names a folder is told by the slash alone, which the listings are then
    // given without.
    entry.pop_back();
    if (!isSprite) {
        return Prefab::List(entry);
    }
    std::vector<std::string> addresses;
    std::ranges::transform(Sprite::List(entry), std::back_inserter(addresses), &Sprite::FullName);
    return addresses;
}

void AddLocations(std::vector<Location>& locations, const Json& entries, bool isSprite) {
    for (const Json& entry : entries.Items()) {
        for (const std::string& address : AddressesOf(entry.AsString(), isSprite)) {
            const Location location{address, isSprite};
            // Compares the whole location, so a layout and a sprite may share an address. An asset
            // named both by itself and through its folder is listed once, at its first place.
            if (std::ranges::find(locations, location) == locations.end()) {
                locations.push_back(location);
            }
        }
    }
}

void AddFigures(std::vector<Location>& locations, const Json& entries) {
    for (const Json& entry : entries.Items()) {
        for (const SpriteRow& row : SpriteRow::Expand(entry.AsString())) {
            // Compares the address alone, unlike the entries above: a figure gives way to a
            // layout, sprite or earlier figure of the same address.
            if (std::ranges::find(locations, row.name, &Location::address) == locations.end()) {
                locations.push_back({.address = row.name, .controller = Trim(row.body)});
            }
        }
    }
}

// None means that the label has no catalogue here, while an empty list means that its catalogue
// names nothing; LoadLabel fails only for the first.
std::optional<std::vector<Location>> ReadLocations(const std::string& label) {
    const auto text = LocalCatalogue(label);
    if (!text) {
        Log::Warning("Content label {}: not on this device", label);
        return std::nullopt;
    }
    const Json catalogue = Json::Parse(*text);
    std::vector<Location> locations;
    AddLocations(locations, catalogue["layouts"], false);
    AddLocations(locations, catalogue["sprites"], true);
    // Guarded apart from the rest, so that a fault in a figure's row does not cost the layouts and
    // sprites already listed.
    Guarded([&] { AddFigures(locations, catalogue["figures"]); });
    return locations;
}

Asset Load(const Location& location) {
    // "Pet/Sprite_Cat_Icon" gives "Sprite_Cat_Icon". Without a slash, rfind returns npos, which
    // wraps to 0 when 1 is added, and the whole address is the name.
    Asset asset{.name = location.address.substr(location.address.rfind('/') + 1)};
    if (location.isSprite) {
        asset.sprite = Sprite::Find(location.address);
    } else if (!location.controller.empty()) {
        Guarded([&] { asset.figure = AnimatorController::Find(location.controller); });
    } else {
        Guarded([&] { asset.prefab = Prefab::Find(location.address); });
    }
    return asset;
}

// Goes on after a failure, so that one bad address does not hold back the others. A fault inside
// the callback does not count as a failed load.
bool LoadEach(const std::vector<Location>& locations, const std::function<void(const Asset&)>& onAsset) {
    bool areAllLoaded = true;
    for (const Location& location : locations) {
        const Asset asset = Load(location);
        if (asset.prefab || asset.sprite || asset.figure != nullptr) {
            Guarded([&] { onAsset(asset); });
        } else {
            Log::Warning("Content {}: cannot be loaded", location.address);
            areAllLoaded = false;
        }
    }
    return areAllLoaded;
}

}  // namespace

void Initialize(Completion onDone) {
    Later([onDone] {
        std::error_code error;
        std::filesystem::create_directories(DownloadFolder(), error);
        // A folder that already exists is no error, so this can run at each start.
        if (error) {
            Log::Error("{}: {}", DownloadFolder().string(), error.message());
        }
        Report(onDone, !error);
    });
}

void GetDownloadSize(const std::string& label, std::function<void(std::optional<int64_t> bytes)> onDone) {
    const WebRequest request = RequestCatalogue(label);
    jobs.push_back({[request] { return request.IsDone(); },
                    [request, label, onDone] {
                        if (BroughtCatalogue(request, label)) {
                            // The size is learnt by fetching the whole catalogue. The texts are
                            // compared byte for byte, so even a change of spacing counts; with no
                            // local catalogue the full size is given.
                            onDone(request.Body() == LocalCatalogue(label) ? 0 : std::ssize(request.Body()));
                        } else {
                            onDone(std::nullopt);
                        }
                    }});
}

std::shared_ptr<const Download> DownloadLabel(const std::string& label, Completion onDone) {
    const WebRequest request = RequestCatalogue(label);
    const auto download = std::make_shared<Download>();
    jobs.push_back({[request, download] {
                        download->progress = request.Progress();
                        // Assigns and returns at once: the caller's download is marked done in the
                        // same Poll that runs the finish. It is marked so after a failed request
                        // too; only the callback tells success.
                        return download->isDone = request.IsDone();
                    },
                    [request, label, onDone] {
                        // Stores only what passed the check, so a bad answer leaves the present
                        // catalogue in place.
                        Report(onDone, BroughtCatalogue(request, label) && StoreCatalogue(label, request.Body()));
                    }});
    return download;
}

void LoadLocations(const std::string& label, std::function<void(const std::vector<Location>&)> onDone) {
    Later([label, onDone] { onDone(ReadLocations(label).value_or(std::vector<Location>())); });
}

void LoadAssets(std::vector<Location> locations, std::function<void(const Asset&)> onAsset, Completion onDone) {
    // The whole list is loaded within one Poll, so a long one makes for a long frame.
    Later([locations = std::move(locations), onAsset, onDone] { Report(onDone, LoadEach(locations, onAsset)); });
}

void LoadLabel(const std::string& label, std::function<void(const Asset&)> onAsset, Completion onDone) {
    Later([label, onAsset, onDone] {
        const auto locations = ReadLocations(label);
        Report(onDone, locations && LoadEach(*locations, onAsset));
    });
}

void LoadSprite(const std::string& address, std::function<void(Sprite)> onDone) {
    Later([address, onDone] { onDone(Sprite::Find(address)); });
}

void Poll() {
    // The list is emptied first, because a finish may ask for another load. That job joins the new
    // list and waits for the next Poll, and the loop's own list does not change under it. Jobs
    // that are not ready are put back.
    for (Job& job : std::exchange(jobs, {})) {
        if (!job.isReady || job.isReady()) {
            Guarded(job.finish);
        } else {
            jobs.push_back(std::move(job));
        }
    }
}

}  // namespace asteron::ContentLoader
