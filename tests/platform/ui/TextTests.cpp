// Text: rich-text tags, the fixed-advance layout, link hit tests and per-character colours.

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace platform::ui::testing {
namespace {

using testing::UiFixture;

// Feeds strings to a Text and reads back its layout, one record per shown character. Label builds
// the text, setters change it, and LayoutInfo gives the result for the current settings. Character
// indices count shown characters, so recognised tags take up no index. Middle turns such an index
// into a screen point for the link tests.
class Texts : public UiFixture {
protected:
    // A 200 x 100 text at the centre of the screen (its rect spans x 300..500, y 250..350), size 20:
    // 10 units per character, 20 per line.
    Text& Label(const std::string& content) {
        Text& t = MakeWith<Text>("Label", {200, 100});
        t.SetFontSize(20);
        t.SetText(content);
        return t;
    }
    // The screen point at the middle of a character's quad.
    glm::vec2 Middle(const Text& t, int index) {
        const TextCharacterInfo& c = t.LayoutInfo().characters[static_cast<std::size_t>(index)];
        // The corners are in the text's local space, with the origin at the rect's centre.
        // Character 2 of an upper left text spans (-80, 30) to (-70, 50), so its middle (-75, 40)
        // is the screen point (325, 340).
        return t.GetRectTransform().LocalToScreen((c.bottomLeft + c.topRight) * 0.5f);
    }
};

struct TagCase {
    const char* source;
    const char* shown;
};

TEST_F(Texts, RecognisedTagsAreTakenOutAndOthersShownAsTheyStand) {
    // An opening colour tag with a bad hex value stays as text, but its closing tag is still taken
    // out. Both size tags stay, as that tag is not recognised.
    const TagCase cases[] = {
        {"<color=#FF0000>red</color> plain", "red plain"},
        {"<color=#00FF0080>half</color>", "half"},
        {"<color=\"orange\">o</color>", "o"},
        {"<b>bold</b> <i>it</i>", "bold it"},
        {"<link=\"Google\">Google</link>", "Google"},
        {"<size=40>big</size>", "<size=40>big</size>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x"},
        {"a < b > c", "a < b > c"},
        {"unclosed <color=red", "unclosed <color=red"},
        {"", ""},
    };
    for (const TagCase& c : cases) {
        Text& t = Label(c.source);
        EXPECT_EQ(t.ParsedText(), c.shown) << c.source;
        t.SetRichText(false);
        EXPECT_EQ(t.ParsedText(), c.source) << "plain text shows every tag";
    }
}

TEST_F(Texts, CharactersTakeTheirTagColourAndLinksTheirRange) {
    Text& t = Label("Read <link=\"ToS\"><color=#FF0000>our terms</color></link>.");
    t.color = {0, 0, 1, 1};
    const TextLayoutInfo& info = t.LayoutInfo();
    ASSERT_EQ(info.links.size(), 1u);
    EXPECT_EQ(info.links[0].id, "ToS");
    // "Read " fills indices 0 to 4, the link's nine characters 5 to 13, and the full stop is 14.
    // The colour tag inside the link shifts nothing.
    EXPECT_EQ(info.links[0].firstCharacterIndex, 5);
    EXPECT_EQ(info.links[0].characterCount, 9);
    EXPECT_EQ(info.characters[0].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(info.characters[6].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(info.characters[14].color, glm::vec4(0, 0, 1, 1));
    EXPECT_FALSE(info.characters[8].isVisible) << "the space inside the link";
    EXPECT_EQ(info.characters[8].linkIndex, 0);
}

TEST_F(Texts, LinesWrapAtSpacesWithinTheWidthAndBreakLongWords) {
    // 20 characters fit a line.
    Text& t = Label("alpha beta gamma delta epsilon\nx abcdefghijklmnopqrstuvwxyz");
    const TextLayoutInfo& info = t.LayoutInfo();
    auto lineOf = [&](int i) { return info.characters[static_cast<std::size_t>(i)].lineNumber; };
    EXPECT_EQ(lineOf(0), 0);
    EXPECT_EQ(lineOf(17), 1) << "'delta' does not fit after 'alpha beta gamma '";
    EXPECT_EQ(lineOf(16), 0) << "the space stays at the end of its line";
    EXPECT_EQ(lineOf(31), 2) << "a line break starts a line";
    // The 26 letters do not start after "x " but move to a line of their own, then split into 20
    // and 6. With the two lines before the break and the one holding "x", that makes five.
    EXPECT_EQ(info.lineCount, 5) << "a word longer than the width breaks between characters";
    EXPECT_EQ(info.characters[17].bottomLeft, glm::vec2(-100, 10));  // second line from the top of the rect
    // Without wrapping, only the line break in the text still divides it.
    t.SetWordWrapping(false);
    EXPECT_EQ(t.LayoutInfo().lineCount, 2);
}

TEST_F(Texts, AlignmentPlacesLinesInTheRect) {
    Text& t = Label("abcd");
    struct Case {
        TextAnchor anchor;
        glm::vec2 firstBottomLeft;
    };
    // "abcd" is 40 x 20 in a rect from (-100, -50) to (100, 50). At the upper left its bottom is
    // 50 - 20 = 30; at the lower right it starts at 100 - 40 = 60.
    for (const Case& c : {Case{TextAnchor::UpperLeft, {-100, 30}}, Case{TextAnchor::MiddleCenter, {-20, -10}},
                          Case{TextAnchor::LowerRight, {60, -50}}}) {
        t.SetAlignment(c.anchor);
        EXPECT_EQ(t.LayoutInfo().characters[0].bottomLeft, c.firstBottomLeft) << static_cast<int>(c.anchor);
    }
}

TEST_F(Texts, ALinkIsFoundUnderAPointAndNotBetweenLinks) {
    Text& t = Label("<link=Google>Google</link> or <link=Privacy>Privacy</link>");
    // Shown as "Google or Privacy", so index 2 is in the first link, 7 is the "o" of "or" and 12
    // is in the second link.
    EXPECT_EQ(t.FindIntersectingLink(Middle(t, 2)), 0);
    EXPECT_EQ(t.FindIntersectingLink(Middle(t, 7)), -1) << "'or' lies between the links";
    EXPECT_EQ(t.FindIntersectingLink(Middle(t, 12)), 1);
    EXPECT_EQ(t.FindIntersectingLink({0, 0}), -1);
    EXPECT_EQ(t.LayoutInfo().links[1].id, "Privacy");
}

TEST_F(Texts, VertexColoursLastUntilTheLayoutIsMadeAgain) {
    Text& t = Label("<link=a>ab</link>c");
    t.SetCharacterColor(1, {1, 0.5f, 0, 1});
    // The text has three characters, so 99 and -1 lie outside it and must be ignored.
    t.SetCharacterColor(99, {1, 1, 1, 1});
    t.SetCharacterColor(-1, {1, 1, 1, 1});
    t.UpdateVertexData();
    EXPECT_EQ(t.VertexDataPushes(), 1u);
    EXPECT_EQ(t.LayoutInfo().characters[1].vertexColors[2], glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(t.LayoutInfo().characters[0].vertexColors[2], glm::vec4(1));
    // Only the last letter differs, yet the colour set on character 1 is lost, because the whole
    // layout is rebuilt.
    t.SetText("<link=a>ab</link>d");
    EXPECT_EQ(t.LayoutInfo().characters[1].vertexColors[2], glm::vec4(1));
}

TEST_F(Texts, BadUtf8ShowsReplacementCharactersAndNothingBreaks) {
    Text& t = Label(std::string("ok\xC3\x28\xFF\xE2\x82", 7) + "\xE2\x82\xAC");
    const TextLayoutInfo& info = t.LayoutInfo();
    // Each stray byte counts as one character, including both bytes of the cut-off sequence before
    // the valid last one, which makes eight.
    ASSERT_EQ(info.characters.size(), 8u);
    EXPECT_EQ(info.characters[2].character, U'\uFFFD');
    EXPECT_EQ(info.characters[3].character, U'(');
    EXPECT_EQ(info.characters[4].character, U'\uFFFD');
    EXPECT_EQ(info.characters[7].character, U'\u20AC');
    // The tag after the long run is still recognised, leaving 200000 brackets and the "x".
    Text& angles = Label(std::string(200000, '<') + "<b>x");
    EXPECT_EQ(angles.ParsedText().size(), 200001u) << "unclosed brackets are text, and cheap";
    t.SetFontSize(-5);
    EXPECT_EQ(t.FontSize(), 1);
    t.SetLineSpacing(NAN);
    EXPECT_FLOAT_EQ(t.LineSpacing(), 1);
}

}  // namespace
}  // namespace platform::ui::testing
