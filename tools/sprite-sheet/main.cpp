// sprite-sheet FILE.png FOLDER[/PREFIX] ...
// Draws the sprites of content/art side by side with their names, to look over new art.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text.h"
#include "engine/screen.h"

namespace asteron {
namespace {

constexpr float kSheetWidth = 1920;
constexpr size_t kFewestColumns = 4;
constexpr size_t kMostColumns = 16;
// The picture takes the upper part of a cell and the label the rest: with 16 columns a cell is 120
// wide, the picture 96 and the label strip 24 high.
constexpr float kPictureShare = 0.8f;
constexpr float kLabelSize = 15;
constexpr Color kBackdrop = Color::Hex(0x4A5168);

// Tries the pattern as a folder first. If that gives nothing, it lists the folder before the last
// slash and keeps the names that start with the pattern, so "icons/sword" keeps "icons/sword_1".
// Without a slash the whole pattern is listed again.
std::vector<Sprite> SpritesNamed(const std::string& pattern) {
    std::vector<Sprite> sprites = Sprite::List(pattern);
    if (sprites.empty()) {
        sprites = Sprite::List(pattern.substr(0, pattern.rfind('/')));
        std::erase_if(sprites, [&](const Sprite& sprite) { return !sprite.FullName().starts_with(pattern); });
    }
    return sprites;
}

// Takes the centre from the sheet's top left corner with y down; the anchor and the negated y turn
// that into y up.
template <class T>
Ref<T> AddAt(const Ref<Node>& sheet, Vector2 centre, Vector2 size) {
    const Ref<Node> node = Node::Create("Cell", sheet);
    node->SetAnchors({0, 1}, {0, 1});
    node->SetAnchoredPosition({centre.x, -centre.y});
    node->SetSize(size);
    return node->AddComponent<T>();
}

void DrawSheet(const std::vector<Sprite>& sprites, const std::filesystem::path& file) {
    // Aims at twice as many columns as rows: 50 sprites give 10 columns and 5 rows. Three sprites
    // still get 4 columns, and from 128 on it stays at 16.
    const auto columns = std::clamp(static_cast<size_t>(std::sqrt(sprites.size() * 2)), kFewestColumns, kMostColumns);
    const float cell = kSheetWidth / columns;
    // Rounds up, so that 51 sprites in 10 columns get a sixth row.
    const size_t rows = (sprites.size() + columns - 1) / columns;
    Screen::SetSize({kSheetWidth, std::ceil(rows * cell)});

    const Ref<Node> sheet = Node::Create("Sheet");
    sheet->SetSize(Screen::Size());
    // Makes the sheet's 1920 units span the whole width of the screen in world units.
    sheet->SetScale(Screen::WorldRect().Size().x / kSheetWidth);
    const Ref<Image> backdrop = sheet->AddComponent<Image>();
    backdrop->solid = true;
    backdrop->SetColor(kBackdrop);

    const float picture = cell * kPictureShare;
    for (size_t index = 0; index < sprites.size(); ++index) {
        // With 10 columns, index 13 is column 3 of row 1, so its corner is {576, 192}.
        const Vector2 corner{index % columns * cell, std::floor(1.0f * index / columns) * cell};
        const Ref<Image> image = AddAt<Image>(sheet, corner + Vector2{cell, picture} / 2, {picture, picture});
        image->keepAspect = true;
        image->SetSprite(sprites[index]);
        const Ref<Text> label = AddAt<Text>(sheet, corner + Vector2{cell, cell + picture} / 2, {cell, cell - picture});
        label->SetFontSize(kLabelSize);
        label->SetText(sprites[index].Name());
    }
    Renderer::SaveScreenshot(file);
}

}  // namespace
}  // namespace asteron

int main(int count, char** arguments) try {
    std::vector<asteron::Sprite> sprites;
    for (int index = 2; index < count; ++index) {
        std::ranges::copy(asteron::SpritesNamed(arguments[index]), std::back_inserter(sprites));
    }
    // Also catches missing arguments, so arguments[1] is not read below unless it is there.
    if (sprites.empty()) {
        throw std::invalid_argument("No sprites. Usage: sprite-sheet FILE.png FOLDER[/PREFIX] ...");
    }
    asteron::DrawSheet(sprites, arguments[1]);
} catch (const std::exception& error) {
    asteron::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
