/*
 * Looks sprites up by name in a single `PictureLibrary` over the art folder. `Find` and `List`
 * both go through `TryFind`, and a sprite that was not found holds a null picture.
 */
#include "engine/sprite.h"

#include <set>
#include <stdexcept>

#include "base/log.h"
#include "base/paths.h"
#include "engine/graphics/pictures/picture_library.h"

namespace asteron {
namespace {

PictureLibrary& Library() {
    // Made on the first lookup, and shared by all later ones.
    static PictureLibrary library(Paths::Content() / "art");
    return library;
}

}  // namespace

Sprite Sprite::Find(std::string_view fullName) {
    static std::set<std::string> reported;
    const Sprite sprite = TryFind(fullName);
    // `emplace` reports an insertion only the first time, so a name looked up every frame is
    // logged once.
    if (!sprite && reported.emplace(fullName).second) {
        Log::Warning("Missing sprite {}", fullName);
    }
    return sprite;
}

Sprite Sprite::TryFind(std::string_view fullName) {
    return Sprite(Library().Find(std::string(fullName)));
}

std::vector<Sprite> Sprite::List(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& name : Library().NamesIn(std::string(folder))) {
        if (const Sprite sprite = TryFind(name)) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

std::string Sprite::Name() const {
    const std::string fullName = FullName();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // name.
    return fullName.substr(fullName.rfind('/') + 1);
}

std::string Sprite::FullName() const {
    return picture ? picture->name : "";
}

Vector2 Sprite::Size() const {
    return picture ? picture->size : Vector2{};
}

const Picture& Sprite::GetPicture() const {
    if (!picture) {
        throw std::logic_error("The sprite is none");
    }
    return *picture;
}

void ParseLayoutValue(std::string_view text, Sprite& value) {
    // Assigned before the check, so `value` is none when this throws.
    value = Sprite::TryFind(text);
    if (!value && !text.empty()) {
        throw std::invalid_argument(fmt::format("unknown sprite \"{}\"", text));
    }
}

}  // namespace asteron
