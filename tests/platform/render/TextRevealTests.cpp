// The progressive text reveal: markup of emotion markers, the order and count of its reports, and
// re-entrant use from its own handlers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_testkit/TestWorld.h"
#include "platform/render/TextReveal.h"

namespace platform::render::testing {
namespace {

using engine::testing::TestWorld;

// Positions count characters of the stripped text, not of the markup: in the first case the marker
// stands at 3, before the "t" of "there". Names match in any case, several markers may share a
// place, and one may stand at the very end. Unknown or unclosed tags stay as text, and in
// "<<happy>>" the outer brackets remain, with the marker at 1.
TEST(RevealMarkup, MarkersLeaveTheTextAndKeepTheirPlace) {
    struct Case {
        const char* marked;
        const char* text;
        std::vector<EmotionMarker> markers;
    };
    const Case cases[] = {
        {"Hi <happy>there", "Hi there", {{3, Emotion::Happy}}},
        {"<ANGRY>No<question>", "No", {{0, Emotion::Angry}, {2, Emotion::Question}}},
        {"<sad><surprised>", "", {{0, Emotion::Sad}, {0, Emotion::Surprised}}},
        {"a <b>bold</b> <happy", "a <b>bold</b> <happy", {}},
        {"<<happy>>", "<>", {{1, Emotion::Happy}}},
    };
    for (const Case& c : cases) {
        const RevealText parsed = TextReveal::Parse(c.marked);
        EXPECT_EQ(parsed.text, c.text) << c.marked;
        EXPECT_EQ(parsed.markers, c.markers) << c.marked;
    }
}

TEST(RevealMarkup, CharactersAreCodePointsAndBrokenBytesCountAsOne) {
    const RevealText ok = TextReveal::Parse("¡Sí!");
    EXPECT_EQ(ok.characters, (std::vector<char32_t>{U'¡', U'S', U'í', U'!'}));
    // The literal is joined from pieces because a hex escape takes in every hex digit after it, so
    // "\xFFb" would not end at FF. C3 lacks its second byte and FF never occurs in UTF-8, so each
    // becomes U+FFFD.
    const RevealText broken = TextReveal::Parse(std::string("a\xC3") + "\xFF" + "b");
    EXPECT_EQ(broken.characters, (std::vector<char32_t>{U'a', 0xFFFD, 0xFFFD, U'b'}));
}

class Reveal : public ::testing::Test {
protected:
    Reveal() : w(TestWorld::Options{.dt = 0.1f}), text(w.Add<TextReveal>("Line")) {
        text.charactersPerSecond = 10.0f;  // one character a frame
        text.characterRevealedEvent.Add(
            [this](char32_t c) { log.push_back(std::string(1, static_cast<char>(c))); });
        // Emotions are logged by their enum number, so the expected logs depend on Happy 0, Sad 1,
        // Surprised 2, Angry 3 and Question 4.
        text.emotionReachedEvent.Add(
            [this](Emotion e) { log.push_back("<" + std::to_string(static_cast<int>(e)) + ">"); });
        text.textShowedEvent.Add([this] { log.push_back("end"); });
    }
    TestWorld w;
    TextReveal& text;
    std::vector<std::string> log;
};

TEST_F(Reveal, EachMarkerIsReportedOnceJustBeforeItsCharacterThenTheEndOnce) {
    w.Step();  // the component starts
    text.ShowText("<happy>ab<angry>c<question>");
    EXPECT_TRUE(log.empty()) << "nothing is reported from ShowText";
    w.Step();
    EXPECT_EQ(text.VisibleText(), "a");
    // Two steps would finish the line; the others show that the end is not reported again.
    w.Step(5);
    EXPECT_THAT(log, ::testing::ElementsAre("<0>", "a", "b", "<3>", "c", "<4>", "end"));
    EXPECT_FALSE(text.IsRevealing());
    EXPECT_EQ(text.VisibleText(), "abc");
}

TEST_F(Reveal, ALongFrameRevealsSeveralCharactersInOrderWithoutSkippingMarkers) {
    w.Step();
    // The half character left over is carried on: 2.5 shows two, and 5.0 after the second step
    // shows the other three. Rounding down in each frame would lose the "e".
    text.charactersPerSecond = 25.0f;  // 2.5 a frame
    text.ShowText("ab<sad>cde<sad>");
    w.Step();
    EXPECT_THAT(log, ::testing::ElementsAre("a", "b"));
    w.Step();
    EXPECT_THAT(log, ::testing::ElementsAre("a", "b", "<1>", "c", "d", "e", "<1>", "end"));
}

TEST_F(Reveal, RevealRunsOnGameTimeAndAnUnusableRateShowsEverythingAtOnce) {
    w.Step();
    text.ShowText("xyz");
    w.Loop().SetTimeScale(0.0f);
    w.Step(3);
    EXPECT_EQ(text.VisibleCharacterCount(), 0u);
    // The time scale is still 0 here, so a zero, negative or NaN rate must show everything even
    // while game time stands still.
    for (float rate : {0.0f, -3.0f, std::nanf("")}) {
        log.clear();
        text.charactersPerSecond = rate;
        text.ShowText("xyz");
        w.Step();
        EXPECT_THAT(log, ::testing::ElementsAre("x", "y", "z", "end")) << rate;
    }
}

TEST_F(Reveal, AHandlerThatStartsTheNextLineEndsTheReportsOfTheOldOne) {
    w.Step();
    // Ten characters a frame would finish the old line in one step, so the missing "b" and "c" are
    // due to the replacement alone. "Z" waits for the next step.
    text.charactersPerSecond = 100.0f;
    bool replaced = false;
    text.emotionReachedEvent.Add([&](Emotion) {
        if (!replaced) {
            replaced = true;
            text.ShowText("Z");
        }
    });
    text.ShowText("a<happy>bc");
    w.Step();
    EXPECT_THAT(log, ::testing::ElementsAre("a", "<0>"));
    w.Step();
    EXPECT_THAT(log, ::testing::ElementsAre("a", "<0>", "Z", "end"));
    EXPECT_EQ(text.Text(), "Z");
}

TEST_F(Reveal, AnEmptyTextEndsAtTheNextUpdateAndClearingStopsEverything) {
    w.Step();
    text.ShowText("<surprised>");
    w.Step();
    EXPECT_THAT(log, ::testing::ElementsAre("<2>", "end"));
    w.Step(3);
    EXPECT_EQ(log.size(), 2u) << "the end is reported once";

    text.ShowText("abc");
    // Clearing before the first step drops the line without reporting an end.
    text.ClearText();
    w.Step(5);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(text.VisibleText(), "");
}

}  // namespace
}  // namespace platform::render::testing
