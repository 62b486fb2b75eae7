#pragma once

// TextReveal: shows a text progressively, character by character, and reports what it reveals:
// each character, each emotion marker it reaches and the end of the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace platform::render {

enum class Emotion { Happy = 0, Sad = 1, Surprised = 2, Angry = 3, Question = 4 };

struct EmotionMarker {
    std::size_t position = 0;  // characters of the shown text before the marker
    Emotion emotion = Emotion::Happy;
    bool operator==(const EmotionMarker&) const = default;
};

struct RevealText {
    std::string text;                  // the shown text (UTF-8), markers removed
    std::vector<char32_t> characters;  // its characters
    std::vector<std::size_t> offsets;  // byte offset of each character in text, and text.size() last
    std::vector<EmotionMarker> markers;
};

class TextReveal final : public engine::Behaviour {
public:
    float charactersPerSecond = 30.0f;

    // An emotion marker is one of <happy>, <sad>, <surprised>, <angry>, <question> (letters in
    // any case) anywhere in the text; markers are taken out of the shown text and remembered at the
    // place they stood. Anything else between angle brackets is ordinary text.
    // Characters are Unicode code points of UTF-8 text; a byte that does not start a valid sequence
    // counts as one character of its own (U+FFFD is reported for it), so no input stops the reveal.
    static RevealText Parse(std::string_view markedText);

    // Starts revealing `markedText` from its beginning (replacing any text being shown).
    //
    // Update reveals charactersPerSecond characters per second of game time (a rate of 0 or
    // less, or not a number, reveals the whole text at the next Update). Reports come in text order:
    // for each character, first the markers placed before it, then characterRevealedEvent; after the
    // last character, the markers at the end, then textShowedEvent once. A text without characters
    // reports its markers and its end at the next Update. Nothing is reported from ShowText itself.
    // A handler may call ShowText or ClearText: the reports of the replaced text stop at once.
    void ShowText(std::string_view markedText);
    void ClearText();

    const std::string& Text() const { return _text.text; }
    const std::vector<EmotionMarker>& Markers() const { return _text.markers; }
    std::size_t CharacterCount() const { return _text.characters.size(); }
    std::size_t VisibleCharacterCount() const { return _visible; }
    std::string VisibleText() const;
    bool IsRevealing() const { return _revealing; }

    engine::Event<char32_t> characterRevealedEvent;
    engine::Event<Emotion> emotionReachedEvent;
    engine::Event<> textShowedEvent;

    void Update() override;

private:
    // Reports the markers at `position`; false when a handler replaced the text.
    bool ReportMarkersAt(std::size_t position);

    RevealText _text;
    std::size_t _visible = 0;
    std::size_t _nextMarker = 0;
    double _progress = 0.0;  // characters due, fractional
    bool _revealing = false;
    std::uint64_t _generation = 0;
};

}  // namespace platform::render
