/*
 * Looks up animator controllers by path and reads each path once. The path gives a folder and a
 * name; the elements from all XML files of that folder go to ReadController, which chooses and
 * builds the right one. The outcome is remembered, a miss included, and Load and the layout parser
 * use the same lookup but turn a miss into an exception.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "base/paths.h"
#include "base/strings.h"
#include "engine/animation/controller_reader.h"

namespace asteron {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "Animations/";
constexpr std::string_view kLastPathSegment = "Controller";

/// The `<Controller>` elements of a folder's files, in the order of the file names.
std::vector<const XmlElement*> ControllersIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missingFolder;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(Paths::Content() / folder, missingFolder)) {
        if (entry.path().extension() == ".xml") {
            files.push_back(folder / entry.path().stem());
        }
    }
    // Directories are listed in no fixed order, and the first fitting pattern wins in
    // ReadController, so the choice would otherwise depend on the file system.
    std::ranges::sort(files);

    std::vector<const XmlElement*> elements;
    for (const fs::path& file : files) {
        for (const XmlElement& element : XmlElement::Load(file.string()).children) {
            elements.push_back(&element);
        }
    }
    return elements;
}

std::optional<AnimatorController> Read(const fs::path& path) {
    // Names come from the server's tables too, and must not lead out of the animations.
    if (path.filename() != kLastPathSegment || !path.string().starts_with(kFolder) || Contains(path.string(), "..")) {
        return std::nullopt;
    }
    // For "Animations/Heroes/Anna/Controller" the name is "Anna" and the files are those in
    // "Animations/Heroes".
    return ReadController(path.parent_path().filename().string(), ControllersIn(path.parent_path().parent_path()));
}

}  // namespace

const AnimatorController* AnimatorController::Find(std::string_view path) {
    // Never destroyed, and map entries do not move when others are added, so the pointers handed
    // out stay valid. If Read throws, nothing is stored and the next call reads the files again.
    static auto& loaded = *new std::map<std::string, std::optional<AnimatorController>, std::less<>>;
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        found = loaded.emplace(path, Read(path)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const AnimatorController& AnimatorController::Load(std::string_view path) {
    const AnimatorController* controller = Find(path);
    if (controller == nullptr) {
        throw std::invalid_argument(fmt::format("there is no animator controller \"{}\"", path));
    }
    return *controller;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

void ParseLayoutValue(std::string_view text, const AnimatorController*& value) {
    value = &AnimatorController::Load(text);
}

}  // namespace asteron
