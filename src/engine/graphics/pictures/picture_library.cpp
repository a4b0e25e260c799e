/*
 * Turns sprite names into pictures, reading art folders on demand and keeping each answer as long
 * as the library lives. Find splits a name into folder and own name, Open gathers that folder's
 * PNG, SVG and list entries by name, and Make picks among them; a row goes on to Compose, which
 * calls Find again for each sprite layer. Both maps are thus entered recursively, and a key is put
 * in before the work for it starts. Faults in a row or in a picture being made travel up as
 * exceptions and end as log lines in Find or ReadList.
 */
#include "engine/graphics/pictures/picture_library.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/graphics/pictures/svg_file.h"

namespace asteron {
namespace {

constexpr Vector2 kLetterSize{128, 128};
constexpr size_t kPngWidthOffset = 16;

/// "Folder/name" as its two halves.
std::pair<std::string, std::string> SplitName(const std::string& name) {
    const size_t slash = name.rfind('/');
    return {slash == std::string::npos ? "" : name.substr(0, slash), name.substr(slash + 1)};
}

std::string JoinName(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + '/' + name;
}

// A folder that can't be opened gives no files, as the iterator then equals the end. Directory
// order is unspecified, so the sort settles which list is read first, and with it which of two
// rows with one name wins.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::error_code missingIsEmpty;
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder, missingIsEmpty), {});
    std::ranges::sort(files);
    return files;
}

// Reads only the first 24 bytes: a PNG holds its width at byte 16 and its height at byte 20,
// big-endian. A missing file leaves the header all zeros, which the check below turns into an
// exception.
Vector2 ReadPngSize(const std::filesystem::path& file) {
    std::array<unsigned char, kPngWidthOffset + 8> header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    const auto numberAt = [&](size_t at) {
        // The top byte is left out; bytes 0, 0, 1, 44 give 256 + 44 = 300.
        return static_cast<float>(header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
    };
    const Vector2 size{numberAt(kPngWidthOffset), numberAt(kPngWidthOffset + 4)};
    if (header[1] != 'P' || size.x == 0 || size.y == 0) {
        throw FileError(file, "not a PNG");
    }
    return size;
}

// A flip swaps opposite borders: left 4 and right 10 become left 10 and right 4 under flipsX.
Borders BordersOf(const PictureLayer& layer) {
    Borders borders = layer.picture ? layer.picture->borders : Borders{};
    if (layer.flipsX) {
        std::swap(borders.left, borders.right);
    }
    if (layer.flipsY) {
        std::swap(borders.bottom, borders.top);
    }
    return borders;
}

}  // namespace

const Picture* PictureLibrary::Find(const std::string& name) {
    // The name counts as missing while it is made, which also ends a circle of rows that name each other.
    const auto [entry, isNew] = pictures.try_emplace(name);
    // Making a row can add other names and rehash the map. That invalidates the iterator but not a
    // reference to the value, so the reference is taken first.
    std::unique_ptr<Picture>& picture = entry->second;
    if (isNew) {
        const auto [folderName, ownName] = SplitName(name);
        const Folder& folder = Open(folderName);
        if (const auto sources = folder.find(ownName); sources != folder.end()) {
            try {
                picture = std::make_unique<Picture>(Make(name, sources->second));
            } catch (const std::exception& error) {
                // The entry stays null, so later calls neither try nor log again.
                Log::Error("Sprite {}: {}", name, error.what());
            }
        }
    }
    return picture.get();
}

std::vector<std::string> PictureLibrary::NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [name, sources] : Open(folder)) {
        // A name with a slash is a row that a list here makes for a folder below; it turns up when
        // that folder is opened.
        if (!Contains(name, "/")) {
            names.push_back(JoinName(folder, name));
        }
    }
    return names;
}

const PictureLibrary::Folder& PictureLibrary::Open(const std::string& folderName) {
    const auto [entry, isNew] = folders.try_emplace(folderName);
    // Names come from the server's tables too, and must not lead out of the art.
    if (!isNew || folderName.starts_with('/') || Contains(folderName, "..")) {
        // The new entry stays empty, so names in such a folder count as missing. The leading slash
        // matters because joining an absolute path to the root would drop the root.
        return entry->second;
    }
    Folder& found = entry->second;
    if (!folderName.empty()) {
        // A list in the folder above may hold rows named "folder/name".
        const auto [above, ownName] = SplitName(folderName);
        // For "ui/icons", a row "ui/icons/star" in the top list is "icons/star" in "ui" and "star"
        // here. It is entered before this folder's own lists are read, so it wins over a row of
        // the same name in them.
        for (const auto& [name, sources] : Open(above)) {
            if (name.starts_with(ownName + '/')) {
                found[name.substr(ownName.size() + 1)] = sources;
            }
        }
    }
    for (const std::filesystem::path& file : FilesIn(root / folderName)) {
        if (file.extension() == ".png") {
            found[file.stem()].png = file;
        } else if (file.extension() == ".svg") {
            found[file.stem()].svg = file;
        } else if (file.extension() == ".sprites") {
            ReadList(file, found);
        }
    }
    return found;
}

void PictureLibrary::ReadList(const std::filesystem::path& file, Folder& folder) {
    int lineNumber = 0;
    for (const std::string& line : Split(Files::Read(file), '\n')) {
        const std::string place = fmt::format("{}:{}", file.string(), ++lineNumber);
        // Each line has its own try, so a bad one is logged and the next are still read.
        try {
            for (const SpriteRow& row : SpriteRow::Expand(line)) {
                if (Sources& sources = folder[row.name]; !sources.row) {
                    sources.row = row;
                    sources.place = place;
                } else {
                    Log::Warning("{}: {} is already made at {}", place, row.name, sources.place);
                }
            }
        } catch (const std::exception& error) {
            Log::Error("{}: {}", place, error.what());
        }
    }
}

Picture PictureLibrary::Make(const std::string& name, const Sources& sources) {
    Picture picture{.name = name};
    // An SVG goes before a row. A lone PNG gives only its pixel size and leaves the borders at
    // zero.
    if (!sources.svg.empty()) {
        const SvgFile svg(sources.svg);
        picture.size = svg.Size();
        picture.borders = svg.SliceBorders();
        picture.file = sources.svg;
    } else if (sources.row) {
        try {
            Compose(picture, *sources.row);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", sources.place, error.what()));
        }
    } else {
        picture.size = ReadPngSize(sources.png);
    }
    // A PNG beside an SVG or a row takes over the drawing only; size and borders stay as found
    // above. The row must still be valid, since it has been composed by now.
    if (!sources.png.empty()) {
        picture.file = sources.png;
        picture.layers.clear();
    }
    return picture;
}

void PictureLibrary::Compose(Picture& picture, const SpriteRow& row) {
    SpriteRow::Definition definition = row.Parse();
    for (PictureLayer& layer : definition.layers) {
        if (layer.kind != PictureLayer::Kind::Sprite) {
            continue;
        }
        const bool hasFolder = Contains(layer.source, "/");
        // A bare source belongs to the row's own folder: "frame" in "ui/button" means "ui/frame".
        layer.picture = Find(hasFolder ? layer.source : JoinName(SplitName(picture.name).first, layer.source));
        if (!layer.picture) {
            throw std::runtime_error(fmt::format("Unknown sprite \"{}\"", layer.source));
        }
    }
    // Parse throws rather than return no layers, so there is a front one. It must be read before
    // the move below takes the list away.
    const PictureLayer& back = definition.layers.front();
    picture.size = definition.size.value_or(back.picture ? back.picture->size : kLetterSize);
    picture.borders = definition.borders.value_or(BordersOf(back));
    picture.layers = std::move(definition.layers);
}

}  // namespace asteron
