// A screen authored as scene data: UI components read with their fields and event connections,
// and refused with a clear error when a value has the wrong form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui::testing {
namespace {

// Turns a screen written as JSON into live UI objects and checks what came out. Load writes the
// document and a catalog into a temporary directory, builds a test world over it with Register as
// its setup, and loads the scene. The driver then finds widgets by path and clicks them, and the
// Counter in the scene records what the authored connections called. The error tests reuse the
// same Screen text with one fragment swapped, so the fragments they search for must keep matching
// it letter for letter.
class Counter final : public engine::Behaviour {
public:
    int hits = 0;
    float last = 0;
    void Hit() { ++hits; }
    void Take(float v) { last = v; }
};

// Handed to the test world as its setup. The strings given here are what the scene's "type",
// "component" and "method" entries refer to, so renaming one means changing Screen as well.
void Register(engine::World& world) {
    RegisterUiComponents(world.Registry());
    world.Registry().Register<Counter>("Counter").Method("Hit", &Counter::Hit).Method("Take", &Counter::Take);
}

// Some values are chosen for the checks below: the slider's 7 lies beyond its maximum of 5, and
// Play, Volume and Title differ in height so that a wrong stacking order shows in the positions.
// "dynamic" marks the connection that passes the slider's own value to Take, while Hit takes no
// argument.
constexpr const char* Screen = R"({"objects": [
  {"id": "counter", "name": "Counter", "components": [{"type": "Counter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}], "children": [
    {"id": "menu", "name": "Menu", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 400]}},
      {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childForceExpandHeight": false,
                                                "padding": {"left": 0, "right": 0, "top": 5, "bottom": 0}}}],
     "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 50]}},
        {"type": "Image", "fields": {"color": [0.2, 0.4, 0.6, 1], "sprite": "button"}},
        {"type": "Button", "fields": {"colors": {"normalColor": [1, 0, 0, 1], "colorMultiplier": 1, "fadeDuration": 0.1},
                                      "onClick": [{"target": {"ref": "counter"}, "component": "Counter", "method": "Hit"}]}}]},
      {"name": "Volume", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}},
        {"type": "Image"},
        {"type": "Slider", "fields": {"value": 7, "maxValue": 5,
                                      "onValueChanged": [{"target": {"ref": "counter"}, "component": "Counter",
                                                          "method": "Take", "dynamic": true}]}}]},
      {"name": "Title", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 30]}},
        {"type": "Text", "fields": {"text": "<color=red>Hi</color>", "fontSize": 20, "alignment": 4}}]}
    ]}
  ]}
]})";

class ScreenData : public ::testing::Test {
protected:
    void Load(const std::string& document) {
        std::filesystem::create_directories(content / "scenes");
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete on disk before the world reads them.
        std::ofstream(content / "scenes/Screen.json") << document;
        std::ofstream(content / "catalog.json")
            << R"({"scenes": [{"name": "Screen", "file": "scenes/Screen.json"}]})";
        w = std::make_unique<engine::testing::TestWorld>(
            engine::testing::TestWorld::Options{.contentRoot = content.Path(), .setup = Register});
        (*w)->Module<CanvasSystem>().SetScreenSize({800, 600});
        w->LoadScene("Screen");
    }
    // Declared before the world, so it is destroyed after it and the content directory outlives
    // its reader.
    corvel::testing::TempDir content{"corvel-ui-screen"};
    std::unique_ptr<engine::testing::TestWorld> w;
};

TEST_F(ScreenData, AnAuthoredScreenLaysOutAndItsConnectionsRunOnClicks) {
    Load(Screen);
    w->Step();
    UiTestDriver driver(w->GetWorld());
    engine::GameObject* play = driver.Find("Canvas/Menu/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponent<Image>()->color, glm::vec4(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(play->GetComponent<Image>()->GetSprite()->Name(), "button");
    EXPECT_EQ(play->GetComponent<Button>()->Colors().normalColor, glm::vec4(1, 0, 0, 1));
    // The 300 x 400 menu is centred on the 800 x 600 screen, so its left edge is at 250 and its
    // top at 500. Below 5 of padding, half of Play's 50 height gives y = 470; half its 200 width
    // gives x = 350.
    EXPECT_EQ(driver.ScreenCenter(*play), glm::vec2(250 + 100, 300 + 200 - 5 - 25))
        << "upper left in the menu";

    driver.Click(*play);
    auto* counter = (*w)->FindObjectOfType<Counter>();
    EXPECT_EQ(counter->hits, 1);

    auto* slider = driver.Find<Slider>("Canvas/Menu/Volume");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 5) << "an authored value beyond the range is brought inside it";
    slider->SetValue(2.5f);
    // Shows the dynamic connection at work: the number reaching the counter is the slider's new
    // value, not one stored in the scene.
    EXPECT_FLOAT_EQ(counter->last, 2.5f);
    EXPECT_EQ(driver.Find<Text>("Canvas/Menu/Title")->ParsedText(), "Hi");
    EXPECT_EQ(driver.Find("Canvas/Nothing"), nullptr);
    EXPECT_EQ(driver.FindByName("Title"), driver.Find("Canvas/Menu/Title"));
}

TEST_F(ScreenData, ACopyOfAWidgetKeepsItsFieldsAndConnectionsAndIsLaidOutWithTheOthers) {
    Load(Screen);
    UiTestDriver driver(w->GetWorld());
    engine::GameObject* play = driver.Find("Canvas/Menu/Play");
    engine::GameObject* menu = driver.Find("Canvas/Menu");
    ASSERT_NE(play, nullptr);
    // The template is taken from the loaded object, not from the JSON. With the menu's transform
    // as parent, the copy becomes a fourth child and takes its place under Title.
    engine::GameObject& copy = (*w)->Instantiate(engine::ObjectTemplate(*play), &menu->GetTransform());
    copy.SetName("Again");
    w->Step();
    EXPECT_EQ(copy.GetComponent<Image>()->GetSprite()->Name(), "button");
    EXPECT_EQ(copy.GetComponent<RectTransform>()->GetRect().Size(), glm::vec2(200, 50));
    // Below Play (50), Volume (20) and Title (30), with 10 between each and 5 of padding.
    EXPECT_EQ(driver.ScreenCenter(copy), glm::vec2(350, 500 - 5 - 50 - 10 - 20 - 10 - 30 - 10 - 25));
    driver.Click(copy);
    // The counter lies outside the copied object, so the copy's connection must still lead to the
    // one in the scene.
    EXPECT_EQ((*w)->FindObjectOfType<Counter>()->hits, 1);
}

// One way to spoil Screen: the first text equal to `from` is replaced by `to`, and the error
// message must then contain `name`.
struct BadValue {
    const char* name;
    const char* from;
    const char* to;
};

class ScreenDataErrors : public ScreenData, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ScreenDataErrors, RefuseTheLoadNamingTheField) {
    std::string document = Screen;
    const std::size_t at = document.find(GetParam().from);
    // Stops the case when Screen no longer holds the fragment, since there would be nothing to
    // spoil.
    ASSERT_NE(at, std::string::npos);
    document.replace(at, std::string(GetParam().from).size(), GetParam().to);
    try {
        // If the load succeeds, FAIL ends the test here. An exception of another type is not
        // caught below, so it fails the test too.
        Load(document);
        FAIL() << "the load should fail";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().name), std::string::npos) << e.what();
    }
}

// The "colors" case spoils a value nested inside the field, yet the error must name the outer
// field. "sizeDelta" gets one number instead of two, and "onClick" names a method that Register
// never declares.
INSTANTIATE_TEST_SUITE_P(
    UiFields, ScreenDataErrors,
    ::testing::Values(BadValue{"color", R"("color": [0.2, 0.4, 0.6, 1])", R"("color": "blue")"},
                      BadValue{"sprite", R"("sprite": "button")", R"("sprite": 12)"},
                      BadValue{"colors", R"("colorMultiplier": 1)", R"("colorMultiplier": "big")"},
                      BadValue{"sizeDelta", R"("sizeDelta": [200, 50])", R"("sizeDelta": [200])"},
                      BadValue{"onClick", R"("method": "Hit")", R"("method": "Missing")"}));

}  // namespace
}  // namespace platform::ui::testing
