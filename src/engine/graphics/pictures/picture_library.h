#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/pictures/picture.h"
#include "engine/graphics/pictures/sprite_row.h"

namespace asteron {

/// Finds what the names of sprites stand for. A folder is read when it is first asked for.
class PictureLibrary {
public:
    explicit PictureLibrary(std::filesystem::path root) : root(std::move(root)) {}

    /// Null when there is no such sprite, or when its file or row is at fault, which is logged once as an error. The
    /// picture lives as long as the library.
    const Picture* Find(const std::string& name);

    /// The full names of the sprites right in a folder, sorted.
    std::vector<std::string> NamesIn(const std::string& folder);

private:
    /// Everything in a folder that bears one name.
    struct Sources {
        std::filesystem::path png;
        std::filesystem::path svg;
        std::optional<SpriteRow> row;
        /// The file and line of the row.
        std::string place;
    };
    using Folder = std::map<std::string, Sources>;

    const Folder& Open(const std::string& folder);
    static void ReadList(const std::filesystem::path& file, Folder& folder);
    Picture Make(const std::string& name, const Sources& sources);
    void Compose(Picture& picture, const SpriteRow& row);

    std::filesystem::path root;
    std::unordered_map<std::string, Folder> folders;
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures;
};

}  // namespace asteron
