// The menus' touch input from scripted touches: press and release signals, swipes in the eight
// directions (and the distance and time limits), taps, double taps, holds, the back key, the
// gamepad buttons, and a release over a UI button.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/ContentAssetTypes.h"
#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "App/Services/Input/NewInputSystemHandler.h"
#include "Domain/Services/Input/ActionButton.h"
#include "Domain/Services/Input/BackButtonDown.h"
#include "Domain/Services/Input/ClickDown.h"
#include "Domain/Services/Input/ClickUp.h"
#include "Domain/Services/Input/DoubleTap.h"
#include "Domain/Services/Input/DragBegin.h"
#include "Domain/Services/Input/DragEnded.h"
#include "Domain/Services/Input/SingleTap.h"
#include "Domain/Services/Input/Swipe.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/input/UIInputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Input;

namespace corvel::testing::app {
namespace {

using Shared::TouchDirection;
namespace signals = Domain::Services::Input;
using Domain::Services::EventDispatcher::ISignal;
using Domain::Services::EventDispatcher::SignalDelegate;
using EventDispatcher::EventDispatcher;

// Drives the touch handler with queued device events and records what it sends on the event bus.
// Each subscribed signal becomes one line of text in a shared list, in order of arrival, so the
// tests can check both content and sequence. Queued input is delivered by stepping the world, so
// each test queues, steps and then reads the list. The tests that make several gestures clear the
// list between them, so that earlier signals cannot satisfy a later check.
class TouchInput : public ::testing::Test {
protected:
    TouchInput() {
        // The catalogue has to be read before the handler is built below, because the handler
        // loads the touch controls from it.
        w.ReadAssetCatalogue();
        w->App().SetScreenSize(800, 600);
        // The application and the canvas get the same size, so a touch at 400, 300 is the middle
        // of the screen for the gestures and the UI alike.
        w->Module<platform::ui::CanvasSystem>().SetScreenSize({800.0f, 600.0f});
        auto& camera = w.Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<platform::render::Camera>();
        // Subscribing comes before the handler exists, so nothing it sends from its construction
        // on is missed.
        Listen<signals::ClickDown>("down");
        Listen<signals::ClickUp>("up");
        Listen<signals::Swipe>("swipe");
        Listen<signals::SingleTap>("tap");
        Listen<signals::DoubleTap>("double tap");
        Listen<signals::DragBegin>("hold");
        Listen<signals::DragEnded>("hold end");
        Listen<signals::BackButtonDown>("back");
        Listen<signals::ActionButton>("action");
        handler = std::make_unique<NewInputSystemHandler>(bus, debug, w.GetWorld());
        w.Step();
    }
    template <class S>
    void Listen(const std::string& name) {
        // The line starts with the given name and gains a suffix from the signal's payload: a
        // swipe adds its direction number, a release over a button becomes "up button", a gamepad
        // press "action down". A plain release stays exactly "up", which the tests rely on when
        // they match whole lines.
        bus.Subscribe<S>(SignalDelegate(std::function<void(const ISignal&)>([this, name](const ISignal& s) {
            std::string line = name;
            if (const auto* swipe = dynamic_cast<const signals::Swipe*>(&s))
                line += " " + std::to_string(static_cast<int>(swipe->Direction));
            if (const auto* up = dynamic_cast<const signals::ClickUp*>(&s))
                line += up->IsButton ? " button" : "";
            if (const auto* a = dynamic_cast<const signals::ActionButton*>(&s))
                line += a->Down ? " down" : " up";
            heard.push_back(line);
        })));
    }
    platform::input::Touchscreen& Touch() {
        return w->Module<platform::input::InputSystem>().GetTouchscreen();
    }
    // A press at `from`, moved to `to` over `frames` frames, then released.
    void Stroke(glm::vec2 from, glm::vec2 to, int frames) {
        Touch().QueueBegin(1, from);
        w.Step();
        for (int i = 1; i <= frames; ++i) {
            // Frame i puts the finger i/frames of the way along: a 200 pixel stroke over 6 frames
            // moves about 33 pixels a frame and ends exactly on `to`. The casts matter, since
            // integer division would give 0 until the last frame. With 0 frames the loop is
            // skipped and nothing is divided.
            Touch().QueueMove(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            w.Step();
        }
        Touch().QueueEnd(1, to);
        w.Step();
        // Runs after the step that delivers the release, so anything the tick sends is in the list
        // before the caller looks at it.
        handler->Tick();
    }

    // Over the shipped content: the handler reads the touch controls' asset from it.
    platform::engine::testing::TestWorld w{
        {.contentRoot = CORVEL_CONTENT_DIR, .setup = [](platform::engine::World& world) {
             App::Services::RegisterContentAssetTypes(world.Assets());
         }}};
    EventDispatcher bus;
    Debug::DebugService debug;
    // Held by pointer so that it can be built late in the constructor. Its place after the world,
    // the bus and the debug service means it is destroyed before them.
    std::unique_ptr<NewInputSystemHandler> handler;
    std::vector<std::string> heard;
};

TEST_F(TouchInput, ASwipeIsClassifiedInEachOfTheEightDirectionsAndSentBeforeTheRelease) {
    struct Case {
        glm::vec2 delta;
        TouchDirection expected;
    };
    const glm::vec2 centre{400.0f, 300.0f};
    // Positive y is up. The last case has a slope of 115/200, about 29.9 degrees. Eight equal
    // sectors would turn to UpRight at 22.5 degrees, so this case holds Right to a wider sector
    // than that.
    for (const Case& c : std::vector<Case>{{{0, 200}, TouchDirection::Up},
                                           {{0, -200}, TouchDirection::Down},
                                           {{-200, 0}, TouchDirection::Left},
                                           {{200, 0}, TouchDirection::Right},
                                           {{200, 200}, TouchDirection::UpRight},
                                           {{-200, 200}, TouchDirection::UpLeft},
                                           {{200, -200}, TouchDirection::DownRight},
                                           {{-200, -200}, TouchDirection::DownLeft},
                                           {{200, 115}, TouchDirection::Right}}) {  // 30 degrees
        SCOPED_TRACE(static_cast<int>(c.expected));
        heard.clear();
        // Six moves take about a tenth of a second at 60 frames a second, well under the slow
        // stroke of the next test.
        Stroke(centre, centre + c.delta, 6);
        const std::string swipe = "swipe " + std::to_string(static_cast<int>(c.expected));
        ASSERT_THAT(heard, ::testing::Contains(swipe));
        const auto at = std::find(heard.begin(), heard.end(), swipe);
        // The search for the release starts at the swipe, so an "up" recorded earlier would not
        // count. The assertion above guarantees that the swipe was found.
        EXPECT_NE(std::find(at, heard.end(), "up"), heard.end()) << "the swipe comes before the release";
        EXPECT_EQ(heard.front(), "down");
        // Half a second of idle frames separates this stroke from the next press.
        w.Step(30);
    }
}

TEST_F(TouchInput, AShortOrSlowStrokeIsNoSwipe) {
    const glm::vec2 centre{400.0f, 300.0f};
    // Quick enough to be a swipe, so the distance alone rules it out.
    Stroke(centre, centre + glm::vec2(0, 20), 2);  // a few hundredths of a unit on the near plane
    EXPECT_THAT(heard, ::testing::Not(::testing::Contains(::testing::StartsWith("swipe"))));
    w.Step(30);
    heard.clear();
    // The same 200 pixels upwards count as a swipe in the test above, so here only the duration
    // rules it out.
    Stroke(centre, centre + glm::vec2(0, 200), 90);  // 1.5 s
    EXPECT_THAT(heard, ::testing::Not(::testing::Contains(::testing::StartsWith("swipe"))));
    EXPECT_THAT(heard, ::testing::Contains("hold")) << "a press that long is a hold";
    EXPECT_THAT(heard, ::testing::Contains("hold end"));
}

TEST_F(TouchInput, TapsDoubleTapsTheBackKeyAndTheGamepadButtons) {
    const glm::vec2 at{400.0f, 300.0f};
    Touch().QueueBegin(1, at);
    w.Step();
    Touch().QueueEnd(1, at);
    // Forty frames, about two thirds of a second, deliver the release and also keep this tap apart
    // from the pair that follows.
    w.Step(40);
    EXPECT_THAT(heard, ::testing::Contains("tap"));
    heard.clear();
    // Each tap has its own touch id, 2 and then 3. The second press arrives three frames after the
    // first release, about 0.05 s.
    for (int i = 0; i < 2; ++i) {
        Touch().QueueBegin(2 + i, at);
        w.Step();
        Touch().QueueEnd(2 + i, at);
        w.Step(3);
    }
    w.Step(30);
    EXPECT_THAT(heard, ::testing::Contains("double tap"));

    auto& input = w->Module<platform::input::InputSystem>();
    input.QueueValue("<Keyboard>/escape", 1.0f);
    w.Step();
    input.QueueValue("<Keyboard>/escape", 0.0f);
    // Queued together with the escape release, so one step carries both changes. The final check
    // ignores order and tolerates other signals.
    input.QueueValue("<Gamepad>/buttonSouth", 1.0f);
    w.Step();
    input.QueueValue("<Gamepad>/buttonSouth", 0.0f);
    w.Step();
    EXPECT_THAT(heard, ::testing::IsSupersetOf({"back", "action down", "action up"}));
}

TEST_F(TouchInput, AReleaseOverAUiButtonSaysSo) {
    // Called for its effect only; the returned module is not used.
    w->Module<platform::input::UIInputModule>();
    auto& canvas = w.Add<platform::ui::Canvas>("Canvas");
    auto& go = w.Create("Play", &canvas.GetTransform());
    platform::ui::RectTransform::Ensure(go).SetSizeDelta({200.0f, 100.0f});
    go.AddComponent<platform::ui::Image>();
    go.AddComponent<platform::ui::Button>();
    w.Step();
    Touch().QueueBegin(1, {400.0f, 300.0f});
    w.Step();
    // Ticks while the finger is still down, unlike Stroke, which ticks after the release.
    handler->Tick();
    Touch().QueueEnd(1, {400.0f, 300.0f});
    w.Step();
    EXPECT_THAT(heard, ::testing::Contains("up button"));
    heard.clear();
    Touch().QueueBegin(1, {20.0f, 20.0f});
    w.Step();
    handler->Tick();
    Touch().QueueEnd(1, {20.0f, 20.0f});
    w.Step();
    // Matches the whole line, so a release wrongly reported as "up button" would fail here.
    EXPECT_THAT(heard, ::testing::Contains("up"));
}

}  // namespace
}  // namespace corvel::testing::app
