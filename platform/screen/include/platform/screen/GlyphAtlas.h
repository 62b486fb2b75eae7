#pragma once

// GlyphSource: the pictures of characters for the canvas draw lists; GlyphAtlas draws them.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::screen {

struct Glyph {
    glm::vec2 size{0.0f};    // pixels of the picture
    glm::vec2 offset{0.0f};  // of the picture's lower-left corner from the pen on the baseline
    float advance = 0.0f;    // pixels to the next character's pen
    glm::vec2 uvMin{0.0f};   // lower-left of the picture in the atlas
    glm::vec2 uvMax{0.0f};
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // The glyph of a code point at a pixel size (clamped to 4..256).
    virtual const Glyph& Get(char32_t character, int pixelSize) = 0;
    virtual glm::vec2 WhiteUv() const = 0;
    // Pixels from the baseline up to the top of the tallest letters, and down to the lowest.
    virtual float Ascent(int pixelSize) = 0;
    virtual float Descent(int pixelSize) = 0;
    // Pixels a unit of the positions the glyphs are placed at (1: screen pixels).
    virtual float PixelsPerUnit() const { return 1.0f; }
};

// Renders the glyphs with SDL2_ttf (DejaVu Sans) into one single-channel texture kept in memory, a
// glyph per code point and pixel size, packed in shelves; the renderer uploads the rows that changed.
// When the atlas is full it starts again empty (Generation() changes): what a frame needs is added
// again while it is built. The atlas keeps one texel of full coverage (WhiteUv) for plain-coloured
// quads.
//
// Needs no window: a draw list can be built headless. Loop thread only.
class GlyphAtlas final : public GlyphSource {
public:
    static constexpr int Side = 2048;

    // Throws std::runtime_error when the font cannot be opened.
    explicit GlyphAtlas(const std::string& fontFile = DefaultFont());
    ~GlyphAtlas() override;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    static std::string DefaultFont();

    const Glyph& Get(char32_t character, int pixelSize) override;
    glm::vec2 WhiteUv() const override;
    float Ascent(int pixelSize) override;
    float Descent(int pixelSize) override;

    // Side x Side coverage, row 0 at the bottom.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Rows [DirtyFrom, DirtyTo) changed since MarkClean; empty when DirtyFrom >= DirtyTo.
    int DirtyFrom() const { return _dirtyFrom; }
    int DirtyTo() const { return _dirtyTo; }
    void MarkClean();
    std::uint64_t Generation() const { return _generation; }

private:
    struct Font;
    Font& FontOf(int pixelSize);
    void Reset();

    std::string _fontFile;
    std::unordered_map<int, std::unique_ptr<Font>> _fonts;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _pixels;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    int _dirtyFrom = 0;
    int _dirtyTo = 0;
    std::uint64_t _generation = 0;
    bool _ttfStarted = false;
};

}  // namespace platform::screen
