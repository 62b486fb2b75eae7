/*
 * Turns a string with optional rich-text tags into positioned character quads, and answers
 * questions about them such as which link lies under a point. Parse strips the tags into coloured
 * glyphs and links, BreakLines splits the glyphs into lines, and Rebuild places each one with a
 * fixed advance per character. The result is cached: setters mark it dirty, and LayoutInfo
 * rebuilds it on the next request. Code that reads or edits the layout therefore goes through
 * LayoutInfo first.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// One shown character before it is placed.
struct Glyph {
    char32_t c;
    glm::vec4 color;
    // Index into Parsed::links, or -1 outside a link.
    int link;
};

struct Parsed {
    std::vector<Glyph> glyphs;
    std::vector<TextLinkInfo> links;
};

// Decodes one UTF-8 sequence at text[i]; a bad sequence gives U+FFFD for its first byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // Gives the six payload bits of the byte k places on, or -1 when the text ends there or the
    // byte is not a continuation byte.
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= text.size()) return -1;
        const auto b = static_cast<unsigned char>(text[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const int bits = cont(static_cast<std::size_t>(k));
        if (bits < 0) {
            // Only the first byte is skipped, so a valid character right after a broken sequence
            // is still decoded.
            ++i;
            return 0xFFFD;
        }
        // Each byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82 and ends as 0x20AC.
        cp = (cp << 6) | static_cast<char32_t>(bits);
    }
    // Indexed by sequence length, this is the smallest code point that needs that many bytes. It
    // rejects overlong forms such as C0 80, which would otherwise decode to 0. Surrogates and
    // values above 0x10FFFF are refused as well.
    static constexpr char32_t MinimumFor[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MinimumFor[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

// The inverse of DecodeUtf8: 0xE9 becomes C3 A9. A byte that decoded to U+FFFD is written as the
// three bytes of that character, so bad input does not come back unchanged.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Removes one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An empty result tells Parse to leave the tag in the text as plain characters. Hex digits may be
// in either case, but colour names must match exactly in lower case.
std::optional<glm::vec4> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        const std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Starting from 1 makes six digits opaque, since the fourth part is then never written:
        // #FF8000 gives 1, about 0.502, 0 and alpha 1.
        float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t k = 0; k < hex.size() / 2; ++k) {
            const int hi = HexDigit(hex[2 * k]);
            const int lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return glm::vec4(parts[0], parts[1], parts[2], parts[3]);
    }
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const Named names[] = {
        {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},  {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.6470588f, 0, 1}}, {"cyan", {0, 1, 1, 1}},  {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : names)
        if (n.name == v) return n.color;
    return std::nullopt;
}

Parsed Parse(std::string_view text, bool rich, glm::vec4 baseColor) {
    Parsed out;
    std::vector<glm::vec4> colors;
    int link = -1;
    std::size_t i = 0;
    // Past the last '>' no tag can close: this keeps text full of '<' linear.
    const std::size_t lastClose = text.rfind('>');
    auto push = [&](char32_t c) {
        // The innermost open colour wins, and closing it brings back the one around it, or the
        // base colour when none is left.
        out.glyphs.push_back(Glyph{c, colors.empty() ? baseColor : colors.back(), link});
    };
    while (i < text.size()) {
        if (rich && text[i] == '<' && lastClose != std::string_view::npos && lastClose > i) {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // A recognised tag is consumed whole. Otherwise control falls through to push,
                // which emits just the '<', and the rest of the tag is read as ordinary text.
                bool taken = true;
                if (tag.starts_with("color=")) {
                    if (auto c = ParseColor(tag.substr(6)))
                        colors.push_back(*c);
                    else
                        taken = false;
                } else if (tag == "/color") {
                    // A closing tag with nothing open is still consumed, so it does not show up in
                    // the text.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.starts_with("link=") && tag.size() > 5) {
                    const std::string_view id = Unquote(tag.substr(5));
                    // Links do not nest: a new one takes over from one still open, and the closing
                    // tag ends linking altogether. The first character index is the number of
                    // glyphs so far, so tags and multi-byte sequences do not shift it.
                    link = static_cast<int>(out.links.size());
                    out.links.push_back(
                        TextLinkInfo{std::string(id), static_cast<int>(out.glyphs.size()), 0});
                } else if (tag == "/link") {
                    link = -1;
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "u" ||
                           tag == "/u") {
                } else {
                    taken = false;
                }
                if (taken) {
                    i = close + 1;
                    continue;
                }
            }
        }
        push(DecodeUtf8(text, i));
    }
    // Counted from the finished glyphs, so a link that is never closed runs to the end of the text
    // and an empty one keeps 0.
    for (const Glyph& g : out.glyphs)
        if (g.link >= 0) ++out.links[static_cast<std::size_t>(g.link)].characterCount;
    return out;
}

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Breaks glyphs into lines: for each line, the index of its first glyph.
std::vector<std::size_t> BreakLines(const std::vector<Glyph>& glyphs, float advance, float width, bool wrap) {
    // The first line is there even for empty text; Rebuild sets its line count to 0 in that case.
    std::vector<std::size_t> starts{0};
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;  // a break may follow this glyph
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const char32_t c = glyphs[k].c;
        if (c == '\n') {
            // The newline stays on the line it ends, and the next line begins after it, even if
            // that line is empty.
            lineStart = k + 1;
            lastSpace = std::string::npos;
            starts.push_back(lineStart);
            continue;
        }
        if (c == ' ' || c == '\t') {
            lastSpace = k;
            continue;  // a trailing space never forces a break
        }
        const float used = static_cast<float>(k - lineStart + 1) * advance;
        // The small margin absorbs rounding error when a line fits exactly. Requiring k to be past
        // the line start keeps at least one glyph on a line narrower than a character, so lines
        // are never empty through wrapping.
        if (wrap && width > 0.0f && used > width + 1e-4f && k > lineStart) {
            // Breaks after the last blank on this line, or right before glyph k when one word
            // fills it. At width 50 and advance 10, "hello world" overflows at 'w', and the second
            // line starts at index 6.
            lineStart = lastSpace != std::string::npos && lastSpace >= lineStart ? lastSpace + 1 : k;
            lastSpace = std::string::npos;
            starts.push_back(lineStart);
        }
    }
    return starts;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text keeps the cached layout, along with colours given through
    // SetCharacterColor.
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void Text::SetFontSize(int size) {
    _fontSize = std::max(size, 1);
    _dirty = true;
}

void Text::SetRichText(bool rich) {
    _richText = rich;
    _dirty = true;
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    _dirty = true;
}

void Text::SetWordWrapping(bool wrap) {
    _wordWrapping = wrap;
    _dirty = true;
}

void Text::SetLineSpacing(float spacing) {
    // NaN and negative spacing fall back to 1, while 0 is accepted.
    _lineSpacing = std::isnan(spacing) || spacing < 0.0f ? 1.0f : spacing;
    _dirty = true;
}

std::string Text::ParsedText() const {
    std::string out;
    for (const Glyph& g : Parse(_text, _richText, color).glyphs)
        AppendUtf8(out, g.c);
    return out;
}

const TextLayoutInfo& Text::LayoutInfo() const {
    const Rect rect = RectTransform::Ensure(GetGameObject()).GetRect();
    // Size and colour are compared with those of the last build because they can change without a
    // setter here marking the layout dirty.
    if (_dirty || rect.Size() != _layoutSize || color != _layoutColor) {
        _layoutSize = rect.Size();
        _layoutColor = color;
        Rebuild();
        _dirty = false;
    }
    return _layout;
}

void Text::Rebuild() const {
    // Goes up with each rebuild, so a changed number means that the earlier characters have been
    // replaced.
    ++_layoutVersion;
    const Rect rect = RectTransform::Ensure(GetGameObject()).GetRect();
    Parsed parsed = Parse(_text, _richText, color);
    const float advance = CharacterAdvance();
    const float lineHeight = LineHeight();
    const std::vector<std::size_t> starts = BreakLines(parsed.glyphs, advance, rect.width, _wordWrapping);

    _layout = TextLayoutInfo{};
    _layout.links = std::move(parsed.links);
    _layout.lineCount = parsed.glyphs.empty() ? 0 : static_cast<int>(starts.size());
    const float hAlign = AlignmentFraction(_alignment, Axis::Horizontal);
    const float vAlign = AlignmentFraction(_alignment, Axis::Vertical);
    const float blockHeight = static_cast<float>(_layout.lineCount) * lineHeight;
    // A fraction of 0 puts the block at the top edge and 1 at the bottom. With height 100, a block
    // of 40 and 0.5, the top sits 70 above rect.y.
    const float top = rect.y + rect.height - (rect.height - blockHeight) * vAlign;

    _layout.characters.reserve(parsed.glyphs.size());
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t begin = starts[line];
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : parsed.glyphs.size();
        // Width of the line without its trailing blanks (they do not count for alignment).
        std::size_t shown = end;
        while (shown > begin && IsBlank(parsed.glyphs[shown - 1].c))
            --shown;
        const float lineWidth = static_cast<float>(shown - begin) * advance;
        float x = rect.x + (rect.width - lineWidth) * hAlign;
        const float lineTop = top - static_cast<float>(line) * lineHeight;
        for (std::size_t k = begin; k < end; ++k) {
            const Glyph& g = parsed.glyphs[k];
            TextCharacterInfo info;
            info.character = g.c;
            info.lineNumber = static_cast<int>(line);
            info.isVisible = !IsBlank(g.c);
            // A newline gets no width but keeps its entry, so character indices match glyph
            // indices and the links' first characters stay right.
            const float w = g.c == '\n' ? 0.0f : advance;
            info.bottomLeft = {x, lineTop - lineHeight};
            info.topRight = {x + w, lineTop};
            info.color = g.color;
            info.linkIndex = g.link;
            info.vertexColors = {g.color, g.color, g.color, g.color};
            _layout.characters.push_back(info);
            x += w;
        }
    }
}

// The width is that of the longest line between newlines, blanks included and wrapping ignored.
// The height uses the line count of the current layout, so it does depend on the present width
// when wrapping is on.
glm::vec2 Text::PreferredSize() const {
    const Parsed parsed = Parse(_text, _richText, color);
    const float advance = CharacterAdvance();
    std::size_t longest = 0;
    std::size_t current = 0;
    for (const Glyph& g : parsed.glyphs) {
        if (g.c == '\n') {
            current = 0;
            continue;
        }
        longest = std::max(longest, ++current);
    }
    const int lines = static_cast<int>(LayoutInfo().lineCount);
    return {static_cast<float>(longest) * advance, static_cast<float>(lines) * LineHeight()};
}

// The point is taken into local space because the quads are stored there. A newline inside a link
// cannot be hit, as its quad has no width.
int Text::FindIntersectingLink(glm::vec2 screenPoint) const {
    const TextLayoutInfo& info = LayoutInfo();
    const glm::vec2 p = RectTransform::Ensure(GetGameObject()).ScreenToLocal(screenPoint);
    for (const TextCharacterInfo& c : info.characters) {
        if (c.linkIndex < 0) continue;
        // Lower and left edges belong to a quad, upper and right to its neighbour.
        if (p.x >= c.bottomLeft.x && p.x < c.topRight.x && p.y >= c.bottomLeft.y && p.y < c.topRight.y)
            return c.linkIndex;
    }
    return -1;
}

void Text::SetCharacterColor(int characterIndex, glm::vec4 c) {
    // Any pending rebuild must happen before the edit, or the next request for the layout would
    // wipe it out. The colour lasts until the next rebuild, and the character's own color field is
    // left as it was.
    LayoutInfo();
    if (characterIndex < 0 || static_cast<std::size_t>(characterIndex) >= _layout.characters.size()) return;
    _layout.characters[static_cast<std::size_t>(characterIndex)].vertexColors = {c, c, c, c};
}

}  // namespace platform::ui
