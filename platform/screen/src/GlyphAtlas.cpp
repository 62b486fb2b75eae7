/*
 * Rasterises glyphs on demand with SDL_ttf and packs their coverage into one square single-channel
 * image, stored bottom row first. Get is the centre: it looks in the cache, opens the font for the
 * size through FontOf, places the bitmap on a shelf and widens the range of dirty rows. A consumer
 * copies those rows and calls MarkClean. When the image is full, Reset empties it and raises the
 * generation, which makes earlier texture coordinates stale.
 */
#include "platform/screen/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform::screen {

namespace {

constexpr int WhiteBlock = 4;  // texels of full coverage in the atlas's lower-left corner
// An empty texel between neighbours keeps linear filtering from picking up the next glyph's edge.
constexpr int Padding = 1;

// The size takes the low 16 bits, which the clamp to 256 in Get respects. 'A' (65) at size 14
// gives 65 * 65536 + 14 = 4259854.
std::uint64_t Key(char32_t c, int size) {
    return (static_cast<std::uint64_t>(c) << 16) | static_cast<std::uint64_t>(size);
}

}  // namespace

struct GlyphAtlas::Font {
    TTF_Font* font = nullptr;
    float ascent = 0.0f;
    float descent = 0.0f;
    ~Font() {
        if (font != nullptr) TTF_CloseFont(font);
    }
};

std::string GlyphAtlas::DefaultFont() {
    return CORVEL_FONT_FILE;
}

GlyphAtlas::GlyphAtlas(const std::string& fontFile) : _fontFile(fontFile) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0)
            throw std::runtime_error(std::string("the font library did not start: ") + TTF_GetError());
        _ttfStarted = true;
    }
    Reset();
    FontOf(14);  // fails early when the font is missing
}

// Fonts must be closed while the library is still running, so they go before TTF_Quit. The library
// is stopped only if this atlas started it.
GlyphAtlas::~GlyphAtlas() {
    _fonts.clear();
    if (_ttfStarted) TTF_Quit();
}

void GlyphAtlas::Reset() {
    _glyphs.clear();
    _pixels.assign(static_cast<std::size_t>(Side) * Side, 0);
    for (int y = 0; y < WhiteBlock; ++y)
        std::memset(&_pixels[static_cast<std::size_t>(y) * Side], 255, WhiteBlock);
    // The first shelf begins to the right of the white block and is at least as tall, so no glyph
    // lands on the block.
    _shelfX = WhiteBlock + Padding;
    _shelfY = 0;
    _shelfHeight = WhiteBlock;
    _dirtyFrom = 0;
    _dirtyTo = Side;
    ++_generation;
}

glm::vec2 GlyphAtlas::WhiteUv() const {
    // The centre of the white block, where linear filtering reads only full coverage.
    return glm::vec2(WhiteBlock * 0.5f / Side);
}

// Keeps one open font per pixel size. A failed open throws before anything is stored.
GlyphAtlas::Font& GlyphAtlas::FontOf(int pixelSize) {
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return *it->second;
    auto font = std::make_unique<Font>();
    font->font = TTF_OpenFont(_fontFile.c_str(), pixelSize);
    if (font->font == nullptr)
        throw std::runtime_error("the font " + _fontFile + " cannot be opened: " + TTF_GetError());
    font->ascent = static_cast<float>(TTF_FontAscent(font->font));
    // SDL_ttf reports the descent as negative below the baseline; here it is kept as a positive
    // distance.
    font->descent = static_cast<float>(-TTF_FontDescent(font->font));
    return *_fonts.emplace(pixelSize, std::move(font)).first->second;
}

float GlyphAtlas::Ascent(int pixelSize) {
    return FontOf(std::clamp(pixelSize, 4, 256)).ascent;
}

float GlyphAtlas::Descent(int pixelSize) {
    return FontOf(std::clamp(pixelSize, 4, 256)).descent;
}

void GlyphAtlas::MarkClean() {
    // An inverted range means nothing is dirty, and the min and max in Get turn it into the exact
    // rows: a glyph at y 10 with height 12 gives 10 to 22.
    _dirtyFrom = Side;
    _dirtyTo = 0;
}

// The returned reference lasts only until the next Reset, which a later Get can trigger. Blank
// characters, failed renders and bitmaps too big for the atlas are cached too, with an advance at
// most, so they are not tried again.
const Glyph& GlyphAtlas::Get(char32_t character, int pixelSize) {
    const int size = std::clamp(pixelSize, 4, 256);
    const std::uint64_t key = Key(character, size);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

    Font& font = FontOf(size);
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    const Uint32 code = static_cast<Uint32>(character);
    if (TTF_GlyphMetrics32(font.font, code, &minx, &maxx, &miny, &maxy, &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    const bool blank = character == U' ' || character == U'\t' || character == U'\n' || character == U'\r';
    SDL_Surface* rendered =
        blank ? nullptr : TTF_RenderGlyph32_Blended(font.font, code, SDL_Color{255, 255, 255, 255});
    // RGBA32 fixes the byte order in memory on any platform, so the coverage is always the fourth
    // byte of a pixel.
    SDL_Surface* surface =
        rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered != nullptr) SDL_FreeSurface(rendered);
    if (surface != nullptr && surface->w > 0 && surface->h > 0 && surface->w < Side && surface->h < Side) {
        const int w = surface->w;
        const int h = surface->h;
        // A glyph that does not fit the row opens a new shelf above the tallest glyph of the
        // current one.
        if (_shelfX + w + Padding > Side) {
            _shelfY += _shelfHeight + Padding;
            _shelfX = 0;
            _shelfHeight = 0;
        }
        if (_shelfY + h + Padding > Side) {
            // Full: start again; this frame's earlier glyphs come back as they are asked for.
            SDL_FreeSurface(surface);
            Reset();
            return Get(character, pixelSize);
        }
        const int x0 = _shelfX;
        const int y0 = _shelfY;
        SDL_LockSurface(surface);
        const auto* src = static_cast<const std::uint8_t*>(surface->pixels);
        for (int row = 0; row < h; ++row) {
            // The surface's top row is the picture's top: the highest atlas row.
            std::uint8_t* dst = &_pixels[static_cast<std::size_t>(y0 + h - 1 - row) * Side + x0];
            const std::uint8_t* line = src + static_cast<std::ptrdiff_t>(row) * surface->pitch;
            for (int col = 0; col < w; ++col)
                dst[col] = line[col * 4 + 3];
        }
        SDL_UnlockSurface(surface);
        _shelfX += w + Padding;
        _shelfHeight = std::max(_shelfHeight, h);
        _dirtyFrom = std::min(_dirtyFrom, y0);
        _dirtyTo = std::max(_dirtyTo, y0 + h);
        glyph.size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
        // Puts the bitmap's top at the ascent, measured up from the baseline: ascent 12 and height
        // 15 put its bottom at -3.
        glyph.offset = glm::vec2(0.0f, font.ascent - static_cast<float>(h));
        glyph.uvMin = glm::vec2(static_cast<float>(x0), static_cast<float>(y0)) / static_cast<float>(Side);
        glyph.uvMax =
            glm::vec2(static_cast<float>(x0 + w), static_cast<float>(y0 + h)) / static_cast<float>(Side);
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace platform::screen
