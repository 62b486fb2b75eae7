/*
 * Reveals text character by character and raises events for characters, emotion markers and the
 * end. Parse splits marked text into plain UTF-8, code points, byte offsets and marker positions;
 * Update then walks those tables at the configured rate. Handlers may call back into the object,
 * so a generation number, raised by ShowText and ClearText, tells a running Update that its text
 * has been replaced.
 */
#include "platform/render/TextReveal.h"

#include <array>
#include <cmath>

#include "platform/engine/World.h"

namespace platform::render {

namespace {

struct MarkerName {
    std::string_view name;
    Emotion emotion;
};

// Names are lower case because MatchMarker lowers only the input before comparing.
constexpr std::array<MarkerName, 5> MarkerNames{{{"happy", Emotion::Happy},
                                                 {"sad", Emotion::Sad},
                                                 {"surprised", Emotion::Surprised},
                                                 {"angry", Emotion::Angry},
                                                 {"question", Emotion::Question}}};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The emotion named between '<' at `at` and the next '>', with the marker's length.
bool MatchMarker(std::string_view text, std::size_t at, Emotion& emotion, std::size_t& length) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view inner = text.substr(at + 1, close - at - 1);
    for (const MarkerName& m : MarkerNames) {
        if (inner.size() != m.name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < inner.size() && same; ++i)
            same = Lower(inner[i]) == m.name[i];
        if (same) {
            emotion = m.emotion;
            // Counts both brackets, so "<sad>" gives 5.
            length = close - at + 1;
            return true;
        }
    }
    return false;
}

// One code point at `at`; a malformed sequence is one byte reported as U+FFFD.
char32_t DecodeOne(std::string_view s, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(at);
    length = 1;
    if (b0 < 0x80) return b0;
    std::size_t n = 0;
    char32_t cp = 0;
    // The smallest value that needs this sequence length, used to refuse overlong forms: C0 80
    // decodes to 0, below 0x80.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0xFFFD;
    }
    if (at + n > s.size()) return 0xFFFD;
    for (std::size_t i = 1; i < n; ++i) {
        const unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        // Each continuation byte adds six bits. For C3 A9, 0x03 becomes 0xC0 and then 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    // Set only on success, so every early return leaves the length at one byte and the parser
    // moves on.
    length = n;
    return cp;
}

}  // namespace

// For "a<sad>b" the text is "ab", the offsets are 0, 1, 2 and the marker sits at position 1. An
// unknown marker such as "<b>" stays as ordinary text.
RevealText TextReveal::Parse(std::string_view marked) {
    RevealText out;
    std::size_t i = 0;
    while (i < marked.size()) {
        if (marked[i] == '<') {
            Emotion emotion{};
            std::size_t length = 0;
            if (MatchMarker(marked, i, emotion, length)) {
                out.markers.push_back({out.characters.size(), emotion});
                i += length;
                continue;
            }
        }
        std::size_t length = 1;
        const char32_t cp = DecodeOne(marked, i, length);
        out.offsets.push_back(out.text.size());
        // The original bytes are kept even when a malformed one is recorded as U+FFFD.
        out.text.append(marked.substr(i, length));
        out.characters.push_back(cp);
        i += length;
    }
    // The closing offset gives one more offset than characters, so VisibleText can index it with
    // everything shown.
    out.offsets.push_back(out.text.size());
    return out;
}

void TextReveal::ShowText(std::string_view marked) {
    _text = Parse(marked);
    _visible = 0;
    _nextMarker = 0;
    _progress = 0.0;
    _revealing = true;
    ++_generation;
}

void TextReveal::ClearText() {
    _text = Parse({});
    _visible = 0;
    _nextMarker = 0;
    _progress = 0.0;
    _revealing = false;
    ++_generation;
}

std::string TextReveal::VisibleText() const {
    return _text.text.substr(0, _text.offsets[_visible]);
}

// Returns false when a handler replaced the text, which means the caller must stop at once.
bool TextReveal::ReportMarkersAt(std::size_t position) {
    const std::uint64_t generation = _generation;
    while (_nextMarker < _text.markers.size() && _text.markers[_nextMarker].position == position) {
        const Emotion e = _text.markers[_nextMarker].emotion;
        ++_nextMarker;  // counted before the report, so a re-entrant Update cannot report it twice
        emotionReachedEvent.Raise(e);
        if (_generation != generation) return false;
    }
    return true;
}

void TextReveal::Update() {
    if (!_revealing) return;
    const std::size_t total = _text.characters.size();
    const float rate = charactersPerSecond;
    // A zero, negative or non-finite rate reveals everything in this update.
    std::size_t due = total;
    if (rate > 0.0f && std::isfinite(rate)) {
        // Fractions carry over between frames: at 10 characters per second, 0.25 s gives 2.5, so
        // two are due.
        _progress += static_cast<double>(GetWorld().Loop().DeltaTime()) * rate;
        due = _progress >= static_cast<double>(total) ? total : static_cast<std::size_t>(_progress);
    }
    const std::uint64_t generation = _generation;
    while (_visible < due) {
        // Markers are reported before the character they precede.
        if (!ReportMarkersAt(_visible)) return;
        const char32_t c = _text.characters[_visible];
        ++_visible;
        characterRevealedEvent.Raise(c);
        if (_generation != generation) return;
    }
    // Rechecks _revealing because a nested Update from a handler may already have finished this
    // text.
    if (_visible == total && _revealing) {
        // Markers after the last character have position total, which the loop above never
        // reaches.
        if (!ReportMarkersAt(total)) return;
        // Cleared before the event, so a handler that calls ShowText keeps its new reveal running.
        _revealing = false;
        textShowedEvent.Raise();
    }
}

}  // namespace platform::render
