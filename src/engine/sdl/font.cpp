/*
 * Measures and draws letters and emoji with SDL_ttf. A letter comes from the first of two faces
 * that has it, and that choice is remembered together with its advance. Measuring and drawing
 * share these faces, so each use sets the size it needs. Emoji come from a third face at one fixed
 * size.
 */
#include "engine/graphics/text/font.h"

#include <array>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/sdl/surface.h"

namespace asteron::Font {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr const char* kSymbolFile = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// Letters are measured this large, so that text takes the same room at every window size.
constexpr int kMeasuringSize = 1000;
/// The one size that the emoji font holds.
constexpr int kEmojiSize = 109;
constexpr char32_t kMissingLetter = U'□';
constexpr char32_t kWideSpace = U'\u3000';
constexpr SDL_Color kInk{255, 255, 255, 255};

/// A font file, which stays open as long as the process.
class Face {
public:
    Face(const char* file, int size) : size(size) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            ThrowSdlError("Cannot start the font library");
        }
        font = TTF_OpenFont(file, size);
        if (!font) {
            ThrowSdlError(file);
        }
        // Hinting would fit the shapes to the pixel grid of one size, and the measures would no
        // longer scale evenly.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    TTF_Font* AtSize(int pixelSize) {
        // Stores the new size and compares the old one, so the font is touched only on a change.
        if (std::exchange(size, pixelSize) != pixelSize) {
            TTF_SetFontSize(font, pixelSize);
        }
        return font;
    }

private:
    TTF_Font* font = nullptr;
    int size;
};

struct Measure {
    Face* face = nullptr;
    float advance = 0;
};

std::array<Face, 2>& LetterFaces() {
    // The order is the order of preference: the second face is asked when the first lacks the
    // letter.
    static std::array faces{Face(kMainFile, kMeasuringSize), Face(kSymbolFile, kMeasuringSize)};
    return faces;
}

TTF_Font* EmojiFont() {
    static Face face(kEmojiFile, kEmojiSize);
    return face.AtSize(kEmojiSize);
}

Measure MeasureInFirstFace(char32_t code) {
    for (Face& face : LetterFaces()) {
        // `RenderLetter` may have left the face at another size.
        TTF_Font* font = face.AtSize(kMeasuringSize);
        int left = 0;
        int right = 0;
        int advance = 0;
        // The fonts list some characters that they leave blank.
        if (TTF_GlyphIsProvided32(font, code) &&
            TTF_GlyphMetrics32(font, code, &left, &right, nullptr, nullptr, &advance) == 0 &&
            (right > left || code == U' ' || code == kWideSpace)) {
            // Stored as a share of the font size: 920 units at size 1000 become 0.92.
            return {&face, static_cast<float>(advance) / kMeasuringSize};
        }
    }
    return {};
}

const Measure& MeasureOf(char32_t code) {
    // A reference into this map stays valid as it grows. Letters found in no face are stored too,
    // with a null face, and are not searched for again.
    static std::unordered_map<char32_t, Measure> measures;
    const auto found = measures.find(code);
    return found != measures.end() ? found->second : measures[code] = MeasureInFirstFace(code);
}

char32_t Shown(char32_t code) {
    // The replacement must itself be in one of the letter faces, because `RenderLetter` uses its
    // face without a check.
    return HasLetter(code) ? code : kMissingLetter;
}

}  // namespace

void Open() {
    // Opens the fonts up front, so a missing file throws here and not at the first text.
    LetterFaces();
    EmojiFont();
}

bool HasLetter(char32_t code) {
    return MeasureOf(code).face != nullptr;
}

bool HasEmoji(char32_t code) {
    return TTF_GlyphIsProvided32(EmojiFont(), code) != 0;
}

float Advance(char32_t code) {
    return MeasureOf(Shown(code)).advance;
}

Glyph RenderLetter(char32_t code, int pixelSize) {
    code = Shown(code);
    TTF_Font* font = MeasureOf(code).face->AtSize(pixelSize);
    const Surface surface(TTF_RenderGlyph32_Blended(font, code, kInk));
    if (!surface) {
        return {};
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Bitmap line = ToBitmap(*surface);
    // Offsets count from the pen and the baseline, with y downwards. With an ascent of 80, ink
    // starting in row 20 gives -60. A letter reaching 90 makes the surface start 10 higher, so row
    // 0 gives -90.
    const PixelRect ink = line.VisibleBounds();
    // The surface is one line high, and grows for a letter that reaches above it or left of the pen.
    return {line.Cropped(ink), ink.x + std::min(left, 0), ink.y - std::max(top, TTF_FontAscent(font))};
}

Bitmap RenderEmoji(const std::string& sequence) {
    const Surface surface(TTF_RenderUTF8_Blended(EmojiFont(), sequence.c_str(), kInk));
    if (!surface) {
        return {};
    }
    const Bitmap cell = ToBitmap(*surface);
    // The font may return a cell without any ink; the result is then empty, as on failure.
    if (cell.VisibleBounds().IsEmpty()) {
        return {};
    }
    // Cuts the middle square from a wider cell: 136 × 128 loses 4 columns on each side.
    return cell.Cropped({(cell.width - cell.height) / 2, 0, cell.height, cell.height});
}

}  // namespace asteron::Font
