// Links in rich texts: the colouring of their visible characters, the retry while a text has no
// links, and a tap: the action of the link's id, nothing between links, an unknown id reported.

#include <gtest/gtest.h>

#include <algorithm>

#include "App/Services/Links/LinkAddresses.h"
#include "App/SystemUtilities/DataAsset.h"
#include "Root/Utils/LinkData.h"
#include "Root/Utils/Links/LinkProcessor.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"

using namespace Brellin::Links;

namespace corvel::testing::root {
namespace {

using platform::engine::testing::TestWorld;

// Each test starts with an active text of two links and a LinkData on the same object.
// LinkProcessor keeps static state, so it is reset before and after each test; otherwise a test
// could start with the processor already initialised by the one before.
class Links : public ::testing::Test {
protected:
    Links() {
        LinkProcessor::Reset();
        auto init = w->Assets().InitializeAsync();
        EXPECT_TRUE(w.RunUntilSettled([&] { return init.IsCompleted(); }));
        w->Module<platform::ui::CanvasSystem>().SetScreenSize({800.0f, 600.0f});
        auto& canvas = w.Add<platform::ui::Canvas>("Canvas");
        auto& object = w.Create("Text", &canvas.GetTransform());
        object.SetActive(false);  // as a scene builds it: fields set before the component wakes
        auto& rect = platform::ui::RectTransform::Ensure(object);
        rect.SetSizeDelta({700.0f, 100.0f});
        text = &object.AddComponent<platform::ui::Text>();
        text->SetFontSize(20);
        text->SetText("Read <link=Privacy>our policy</link> and <link=ToS>terms</link>.");
        links = &object.AddComponent<LinkData>();
        links->useOrange = true;
        object.SetActive(true);
        // This step lets the new components do their first work: the colouring test expects the
        // change without stepping again.
        w.Step();
    }
    ~Links() override { LinkProcessor::Reset(); }

    // The screen point at the middle of a character of the shown text.
    glm::vec2 At(int characterIndex) {
        // The index counts shown characters, without the link tags. The mean of two opposite
        // corners is the middle: corners (10, 0) and (20, 16) give (15, 8), which is then taken
        // from the text's local space to the screen.
        const auto& c = text->LayoutInfo().characters[static_cast<std::size_t>(characterIndex)];
        return platform::ui::RectTransform::Ensure(text->GetGameObject())
            .LocalToScreen((c.bottomLeft + c.topRight) * 0.5f);
    }
    // Gives the first match in the parsed text. The part must occur there, since find returns npos
    // otherwise and At would be handed an index that fits no character.
    int IndexOf(const std::string& part) { return static_cast<int>(text->ParsedText().find(part)); }
    const std::vector<std::string>& Opened() { return w->App().OpenedUrls(); }

    // Members are built in this order, so w has to stay above driver, which takes its world. The
    // setup hook registers the LinkAddresses asset type.
    TestWorld w{{.contentRoot = LINK_FIXTURES, .setup = [](platform::engine::World& world) {
                     Corvel::SystemUtilities::RegisterDataAsset<Corvel::App::Services::Links::LinkAddresses>(
                         world.Assets(), "LinkAddresses");
                 }}};
    platform::ui::Text* text = nullptr;
    LinkData* links = nullptr;
    platform::ui::UiTestDriver driver{w.GetWorld()};
};

TEST_F(Links, EveryVisibleCharacterOfEveryLinkTakesTheLinkColourAndNothingElseDoes) {
    ASSERT_TRUE(links->HasBeenChanged());
    const auto& layout = text->LayoutInfo();
    ASSERT_EQ(layout.links.size(), 2u);
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        const auto& c = layout.characters[i];
        const bool coloured = c.vertexColors[0] == LinkData::Orange;
        // Comparing two booleans checks both directions: a visible link character without the
        // colour fails, and so does a coloured character outside a link or one that is not drawn.
        EXPECT_EQ(coloured, c.linkIndex >= 0 && c.isVisible) << "character " << i;
    }
    // The space inside "our policy" belongs to the link but is not drawn.
    EXPECT_GE(layout.characters[static_cast<std::size_t>(IndexOf(" policy"))].linkIndex, 0);
}

TEST_F(Links, ATextWithoutLinksIsTriedAgainEachFrameUntilItHasOne) {
    text->SetText("No links here.");
    // The fixture's step has already coloured the first text, so switching the component off and
    // on makes it begin again, now on a text without links.
    links->SetEnabled(false);
    links->SetEnabled(true);
    // Taken before the three steps, so that a retry which finds no link and still pushes vertex
    // data shows up as a higher count.
    const auto pushes = text->VertexDataPushes();
    w.Step(3);
    EXPECT_FALSE(links->HasBeenChanged());
    EXPECT_EQ(text->VertexDataPushes(), pushes);

    text->SetText("Now <link=Sweep>one</link>.");
    w.Step();
    EXPECT_TRUE(links->HasBeenChanged());
    EXPECT_EQ(text->LayoutInfo().characters[static_cast<std::size_t>(IndexOf("one"))].vertexColors[0],
              LinkData::Orange);
}

TEST_F(Links, ATapRunsTheActionOfItsLinkAndATapBetweenLinksDoesNothing) {
    EXPECT_FALSE(LinkProcessor::Initialized());
    // The shown text is "Read our policy and terms.", so " and " starts at 15 and the tap lands on
    // 17, the n, clear of both links.
    driver.ClickAt(At(IndexOf(" and ") + 2));
    w.Step();
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(LinkProcessor::Initialized());

    driver.ClickAt(At(IndexOf("policy")));
    w.Step();
    // The first tap on a link sets the processor up; the tap on plain text above left it
    // untouched.
    EXPECT_TRUE(LinkProcessor::Initialized());
    driver.ClickAt(At(IndexOf("terms")));
    w.Step();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://corvel.example/privacy-policy/",
                                                  "https://corvel.example/terms-conditions/"}));
}

TEST_F(Links, TheSweepLinkOnlyLogsAndAnUnknownLinkIsReported) {
    text->SetText("<link=Sweep>sweep</link> <link=Nowhere>nowhere</link>");
    w.Step();
    driver.ClickAt(At(IndexOf("sweep")));
    driver.ClickAt(At(IndexOf("nowhere")));
    w.Step();
    EXPECT_TRUE(Opened().empty());
    const auto& entries = w.Log().Entries();
    auto has = [&](const std::string& part) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("CALLLED SWEEEP"));
    EXPECT_TRUE(has("no action answers the link 'Nowhere'"));
}

}  // namespace
}  // namespace corvel::testing::root
