#pragma once

// Text: a graphic that shows a string, with rich-text tags and a deterministic headless layout,
// so links and per-character colours can be hit-tested and coloured without a font.

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

struct TextCharacterInfo {
    char32_t character = 0;
    int lineNumber = 0;
    bool isVisible = false;      // not a space, tab or line break
    glm::vec2 bottomLeft{0.0f};  // quad, in the text's own space
    glm::vec2 topRight{0.0f};
    glm::vec4 color{1.0f};                    // from the text's colour and colour tags
    int linkIndex = -1;                       // the link it belongs to, -1 for none
    std::array<glm::vec4, 4> vertexColors{};  // bottom left, top left, top right, bottom right
};

struct TextLinkInfo {
    std::string id;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct TextLayoutInfo {
    std::vector<TextCharacterInfo> characters;
    std::vector<TextLinkInfo> links;
    int lineCount = 0;
};

class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);  // at least 1
    // With richText set, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (white, black,
    // red, green, blue, yellow, orange, cyan, magenta, grey), each closed by </color>, give their
    // characters that colour instead of the text's; <link=id> or <link="id"> ... </link> mark a link;
    // <b>, <i>, <u> and their closings are taken out and change nothing here. A tag that is not one of
    // these, or is malformed, is shown as it stands. Text that is not valid UTF-8 shows U+FFFD for each
    // bad byte.
    bool RichText() const { return _richText; }
    void SetRichText(bool rich);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wrap);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);  // NaN or negative counts as 1

    // Authored values out of range count as the nearest allowed one (size 1, spacing 1 for NaN or
    // a negative spacing).
    float CharacterAdvance() const { return static_cast<float>(_fontSize < 1 ? 1 : _fontSize) * 0.5f; }
    float LineHeight() const {
        const float spacing = _lineSpacing >= 0.0f ? _lineSpacing : 1.0f;  // NaN fails the test too
        return static_cast<float>(_fontSize < 1 ? 1 : _fontSize) * spacing;
    }

    // The shown text with tags taken out.
    std::string ParsedText() const;
    // Every character (a Unicode code point of the shown text, after tags are taken out) is
    // fontSize * 0.5 units wide; a line is fontSize * lineSpacing units high. With wordWrapping, a line
    // breaks at the last space that lets it fit the rectangle's width (the space stays, invisibly, at
    // the end of the line); a word longer than the width breaks between characters. "\n" always breaks.
    // Lines are placed in the rectangle by `alignment`; text that does not fit overflows it (nothing is
    // cut). The layout is made when it is first read after a change of the text, its settings or the
    // rectangle's size.
    const TextLayoutInfo& LayoutInfo() const;
    // Width of the longest line without wrapping, and the height at the current width.
    glm::vec2 PreferredSize() const;

    // The link under a screen point, or -1.
    int FindIntersectingLink(glm::vec2 screenPoint) const;

    // Sets the four corner colours of one character's quad (ignored for an index out of range).
    //
    // Each character's quad has four corner colours, from the layout; SetCharacterColor
    // changes them until the layout is made again. UpdateVertexData hands them to the renderer (it
    // counts the pushes; a renderer would upload the mesh there).
    void SetCharacterColor(int characterIndex, glm::vec4 color);
    void UpdateVertexData() { ++_vertexPushes; }
    std::uint64_t VertexDataPushes() const { return _vertexPushes; }
    // Counts the layouts made: a change means earlier character colours are gone.
    std::uint64_t LayoutVersion() const {
        LayoutInfo();
        return _layoutVersion;
    }

    static void DescribeFields(engine::ComponentTypeBuilder<Text>& f);

private:
    void Rebuild() const;

    std::string _text;
    int _fontSize = 14;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrapping = true;
    float _lineSpacing = 1.0f;

    mutable TextLayoutInfo _layout;
    mutable bool _dirty = true;
    mutable glm::vec2 _layoutSize{-1.0f};
    mutable glm::vec4 _layoutColor{-1.0f};
    std::uint64_t _vertexPushes = 0;
    mutable std::uint64_t _layoutVersion = 0;
};

}  // namespace platform::ui
