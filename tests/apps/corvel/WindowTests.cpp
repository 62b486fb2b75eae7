// The game in its window, checked by its own pictures: the game on the shipped content and the
// embedded backend, stepped on virtual time frame by frame through the windowed run (events in,
// step, draw), under a display (xvfb-run gives one). Where no window can open the tests are
// skipped with the reason.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Installers/GameSession.h"
#include "ScreenReporter.h"
#include "Shared/GameDefault.h"
#include "Shared/RandomSeeds.h"
#include "WindowRun.h"
#include "bot/Fingers.h"
#include "bot/RoadBot.h"
#include "common/TempDir.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/screen/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"

namespace corvel::testing {
namespace {

namespace eng = platform::engine;
using bot::ScreenRect;
using platform::screen::Picture;

constexpr double Step = 1.0 / 60.0;

glm::ivec3 Bytes(glm::vec4 c) {
    const glm::vec4 k = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f)) * 255.0f + 0.5f;
    return {static_cast<int>(k.r), static_cast<int>(k.g), static_cast<int>(k.b)};
}

int Distance(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return std::max(d.x, std::max(d.y, d.z));
}

glm::ivec3 Rgb(const Picture& p, glm::vec2 at) {
    return glm::ivec3(p.At(static_cast<int>(at.x), static_cast<int>(at.y)));
}

// Pixels of the rectangle whose colour is within `tolerance` of `color`.
int CountNear(const Picture& p, const ScreenRect& r, glm::ivec3 color, int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
            if (Distance(glm::ivec3(p.At(x, y)), color) <= tolerance) ++n;
    return n;
}

// With CORVEL_SCREEN_PICTURES set to a folder, the tests leave their pictures there (the README's
// come from it).
void Keep(const Picture& picture, const std::string& name) {
    if (const char* folder = std::getenv("CORVEL_SCREEN_PICTURES"); folder != nullptr && *folder != '\0')
        platform::screen::WritePng(picture, std::filesystem::path(folder) / name);
}

class GameInWindow : public ::testing::Test {
protected:
    GameInWindow() : data("corvel-window") {
        Corvel::Shared::GameDefault::GameStatus = 0;
        Corvel::Shared::RandomSeeds::Fix(1);
    }
    ~GameInWindow() override {
        bot.reset();
        session.reset();
        run.reset();
        if (quiet != nullptr) std::fclose(quiet);
        Corvel::Shared::GameDefault::GameStatus = 0;
    }

    // Opens the window (skipping the test where none opens), sized as asked, then starts the game.
    void Open(glm::ivec2 size = {1280, 720}, std::vector<Screenshot> screenshots = {}) {
        run = WindowRun::Open(std::move(screenshots), stdout);
        if (!run) GTEST_SKIP() << "no window opens here (the line above says why); run under xvfb-run";
        if (size != glm::ivec2(1280, 720)) Resize(size);
        session.emplace(loop, Corvel::Root::Installers::GameSessionOptions{
                                  CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100", &calendar});
    }
    void Resize(glm::ivec2 size) {
        run->GetWindow().SetSize(size.x, size.y);
        // The display answers the resize with events; a few rounds of them settle it.
        for (int i = 0; i < 50 && run->GetWindow().DrawableSize() != size; ++i)
            SDL_Delay(10), SDL_PumpEvents();
    }
    eng::World& World() { return session->World(); }

    void Frame() {
        run->Frame(loop, World(), reporter, Step, [&] { session->WaitForWork(); });
        reporter.AfterFrame(World());
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Step)); ++i)
            Frame();
    }
    bool MenuReady() {
        return Corvel::Shared::GameDefault::GameStatus == 1 && World().Scenes().ActiveSceneName() == "Main";
    }
    // The frame as the window draws it now (the world is not stepped).
    Picture Draw() {
        run->GetWindow().Draw(World());
        Picture p = run->GetWindow().ReadPixels();
        run->GetWindow().Present();
        return p;
    }
    eng::GameObject* Find(const std::string& path) { return platform::ui::UiTestDriver(World()).Find(path); }
    // Pixels of the window a unit of the game's screen (1080 high) takes.
    float Scale() {
        return static_cast<float>(run->GetWindow().DrawableSize().y) /
               static_cast<float>(platform::screen::Window::ReferenceHeight);
    }
    ScreenRect Pixels(ScreenRect r) { return {r.min * Scale(), r.max * Scale()}; }
    // Where a UI object lies on the game's screen.
    ScreenRect RectOf(const std::string& path) {
        eng::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) return {};
        return bot::ScreenRectOf(*object).value_or(ScreenRect{});
    }
    // A click of the mouse's left button at a screen point (pixels, origin bottom left), put into
    // SDL's own event queue: the window takes it as a person's.
    void Click(glm::vec2 point) {
        const glm::ivec2 size = run->GetWindow().ScreenSize();
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
        const int x = static_cast<int>(point.x * static_cast<float>(w) / static_cast<float>(size.x));
        const int y = static_cast<int>((static_cast<float>(size.y) - point.y) * static_cast<float>(h) /
                                       static_cast<float>(size.y));
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            Frame();
            Frame();
        }
    }
    // Waits until the button is shown and still (windows slide in), then clicks its centre.
    void ClickButton(const std::string& path) {
        std::optional<ScreenRect> last;
        int still = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                eng::GameObject* go = Find(path);
                if (go == nullptr || !go->ActiveInHierarchy()) return false;
                const std::optional<ScreenRect> r = bot::ScreenRectOf(*go);
                still = (r && last && *r == *last) ? still + 1 : 0;
                last = r;
                return still >= 10;
            },
            20.0))
            << path << " never came to rest on screen";
        Click(last->Center());
    }

    // A new player's menu opens with the daily reward, then the weapon promotion, over it: both
    // are dismissed with clicks.
    void DismissNewPlayersWindows() {
        ClickButton("Windows/DailyReward/Claim");
        ASSERT_TRUE(RunUntil([&] { return reporter.HasShown("IAPPromotion0"); }, 10.0));
        ClickButton("MainMenu/IAPPromotion0/Close");
        ASSERT_TRUE(RunUntil([&] { return !bot::IsShown(Find("MainMenu/IAPPromotion0")); }, 10.0));
    }

    TempDir data;
    platform::loop::ManualCalendarClock calendar{platform::loop::DateTime(2026, 3, 5, 12, 0, 0)};
    platform::loop::MainLoop loop;
    std::unique_ptr<WindowRun> run;
    std::optional<Corvel::Root::Installers::GameSession> session;
    std::FILE* quiet = std::fopen("/dev/null", "w");
    ScreenReporter reporter{quiet};
    std::optional<bot::RoadBot> bot;
};

TEST_F(GameInWindow, AScreensPictureWaitsUntilItsOpeningIsOverAndNoLoadingScreenCoversIt) {
    Open({1280, 720}, {Screenshot{"Level1", data / "level.png"}, Screenshot{"Main", data / "main.png"}});
    ASSERT_TRUE(RunUntil([&] { return reporter.HasShown("Main"); }, 30.0));
    const double mainShown = loop.RealTime();
    ASSERT_TRUE(RunUntil([&] { return run->Screenshots()[1].written; }, 10.0));
    EXPECT_GE(loop.RealTime() - mainShown, 1.0 - 2 * Step) << "taken during the menu's opening";
    EXPECT_FALSE(reporter.LoadingShows());
    EXPECT_FALSE(run->Screenshots()[0].written);
}

TEST_F(GameInWindow, TheMainMenusPictureShowsThePlayButtonItsLabelAndTheCurrencyBar) {
    Open({1280, 720}, {Screenshot{"Main", data / "main.png"}});
    ASSERT_TRUE(RunUntil([&] { return MenuReady() && run->Screenshots()[0].written; }, 30.0));
    const Picture shot = platform::screen::ReadPng(data / "main.png");
    Keep(shot, "menu.png");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    const ScreenRect play = Pixels(RectOf("MainMenu/Footer/Play"));
    const auto* image = Find("MainMenu/Footer/Play")->GetComponent<platform::ui::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_FLOAT_EQ(image->DisplayedColor().a, 1.0f);
    const glm::ivec3 buttonColor = Bytes(image->DisplayedColor());
    // Inside the rectangle, clear of its label: the button's colour; just outside it: not.
    EXPECT_LE(Distance(Rgb(shot, play.At({0.05f, 0.1f})), buttonColor), 3);
    EXPECT_LE(Distance(Rgb(shot, play.At({0.95f, 0.9f})), buttonColor), 3);
    EXPECT_GT(Distance(Rgb(shot, play.min - glm::vec2(4.0f)), buttonColor), 3);
    // The label's letters: pixels of the label's colour where the button's colour would be.
    eng::GameObject* label =
        Find("MainMenu/Footer/Play")->GetTransform().GetChild(0).GetComponent<platform::ui::Text>()
            ? &Find("MainMenu/Footer/Play")->GetTransform().GetChild(0).GetGameObject()
            : nullptr;
    ASSERT_NE(label, nullptr);
    const auto* text = label->GetComponent<platform::ui::Text>();
    const int letters = CountNear(shot, play, Bytes(text->DisplayedColor()), 40);
    EXPECT_GT(letters, 30) << "the label \"" << text->GetText() << "\" is not drawn";

    // The currency bar's balances as text.
    int drawnBalances = 0;
    for (eng::Transform* child : Find("MainMenu/CurrencyBar")->GetTransform().Children()) {
        const auto* balance = child->GetGameObject().GetComponent<platform::ui::Text>();
        if (balance == nullptr || balance->GetText().empty()) continue;
        const ScreenRect r = Pixels(bot::ScreenRectOf(child->GetGameObject()).value());
        if (CountNear(shot, r, Bytes(balance->DisplayedColor()), 40) > 10) ++drawnBalances;
    }
    EXPECT_GE(drawnBalances, 1);
}

TEST_F(GameInWindow, Level1sPictureWithTheBotShowsTheGroundTheSkyAnEnemyTheCrosshairAndTheHud) {
    Open();
    bot::RoadOptions road;
    road.level = "Level1";
    road.quit = false;
    bot.emplace(World(), quiet, road);
    bot->Start();
    ASSERT_TRUE(RunUntil([&] { return World().Scenes().ActiveSceneName() == "Level1"; }, 120.0))
        << bot->Failure();
    RunFor(1.0);
    const Picture shot = Draw();
    Keep(shot, "level1.png");
    platform::render::Camera* camera = platform::render::Camera::Main(World());
    ASSERT_NE(camera, nullptr);
    const eng::Transform& eye = camera->GetTransform();
    auto pixelAt = [&](glm::vec3 world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0.0f);
        return Rgb(shot, glm::vec2(p) * Scale());
    };

    // The ground a few metres ahead, and the sky high above the horizon.
    const glm::vec3 ahead = glm::normalize(glm::vec3(eye.Forward().x, 0.0f, eye.Forward().z));
    const glm::ivec3 ground = pixelAt(glm::vec3(eye.Position().x, 0.0f, eye.Position().z) + ahead * 6.0f);
    const glm::ivec3 sky = pixelAt(eye.Position() + ahead * 100.0f + glm::vec3(0.0f, 40.0f, 0.0f));
    EXPECT_GT(Distance(ground, sky), 40);

    // An enemy's body at its projected centre, in its material's colour as the level's light shows it.
    const auto& settings = World().Module<platform::render::RenderSettings>();
    eng::GameObject* enemy = World().Find("SentinelA");
    ASSERT_NE(enemy, nullptr);
    const auto* body = enemy->GetComponent<platform::physics::Collider>();
    ASSERT_NE(body, nullptr);
    const auto* skin = enemy->GetComponentInChildren<platform::render::Renderer>();
    ASSERT_NE(skin, nullptr);
    const auto material = skin->SharedMaterial();
    const glm::vec4 paint = material && material->HasProperty(platform::render::Material::MainColorProperty)
                                ? material->GetColor()
                                : glm::vec4(1.0f);
    const glm::ivec3 enemyPixel = pixelAt(body->GetTransform().TransformPoint(body->Center()));
    if (!settings.fog) {
        const glm::vec4 lit =
            paint * glm::vec4(glm::vec3(settings.ambientLight) * settings.ambientIntensity, 1.0f);
        EXPECT_LE(Distance(enemyPixel, Bytes(lit)), 4);
    }
    EXPECT_GT(Distance(enemyPixel, ground), 40);
    EXPECT_GT(Distance(enemyPixel, sky), 40);

    // The crosshair: laid out at the screen's centre and drawn there.
    const ScreenRect crosshair = RectOf("LevelRig/HUD/Crosshair");
    const glm::vec2 centre = glm::vec2(run->GetWindow().ScreenSize()) * 0.5f;
    EXPECT_NEAR(crosshair.Center().x, centre.x, 1.0f);
    EXPECT_NEAR(crosshair.Center().y, centre.y, 1.0f);
    const auto* mark = Find("LevelRig/HUD/Crosshair")->GetComponent<platform::ui::Image>();
    ASSERT_FLOAT_EQ(mark->DisplayedColor().a, 1.0f);
    EXPECT_LE(Distance(Rgb(shot, glm::vec2(shot.width, shot.height) * 0.5f), Bytes(mark->DisplayedColor())),
              3);

    // The HUD's buttons, each where the layout puts it: see-through, each shows its colour over the
    // ground or the sky behind it (both one flat colour in this light).
    for (const char* name :
         {"LevelRig/HUD/PauseButton", "LevelRig/HUD/PathButton", "LevelRig/HUD/FireButton",
          "LevelRig/HUD/JumpButton", "LevelRig/HUD/CrouchButton", "LevelRig/HUD/ReloadButton"}) {
        eng::GameObject* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->ActiveInHierarchy()) << name;
        const glm::vec4 color = button->GetComponent<platform::ui::Image>()->DisplayedColor();
        const glm::ivec3 inside = Rgb(shot, Pixels(RectOf(name)).At({0.85f, 0.85f}));
        auto over = [&](glm::ivec3 behind) {
            return Bytes(glm::mix(glm::vec4(glm::vec3(behind) / 255.0f, 1.0f), color, color.a));
        };
        EXPECT_LE(std::min(Distance(inside, over(ground)), Distance(inside, over(sky))), 3) << name;
    }
}

TEST_F(GameInWindow, AClickPutIntoTheWindowsEventQueueStartsTheLevel) {
    Open({1280, 720});
    ASSERT_TRUE(RunUntil([&] { return MenuReady(); }, 30.0));
    DismissNewPlayersWindows();
    ClickButton("MainMenu/Footer/Play");
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::string& scene = World().Scenes().ActiveSceneName();
            return scene == "Level1" || scene == "LevelSelector_Tessik";
        },
        30.0));
    if (World().Scenes().ActiveSceneName() == "LevelSelector_Tessik") ClickButton("LevelSelector/Play");
    EXPECT_TRUE(RunUntil([&] { return World().Scenes().ActiveSceneName() == "Level1"; }, 30.0))
        << "the scene is " << World().Scenes().ActiveSceneName();
}

// The footer runs along the bottom at every size: the canvases are laid out for the window's size.
class ResizedWindow : public GameInWindow, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(ResizedWindow, ReLaysTheMenuWithTheFooterAlongTheBottom) {
    Open({1280, 720});
    ASSERT_TRUE(RunUntil([&] { return MenuReady(); }, 30.0));
    DismissNewPlayersWindows();
    const glm::ivec2 size = GetParam();
    Resize(size);
    RunFor(0.2);
    ASSERT_EQ(run->GetWindow().DrawableSize(), size);
    const glm::ivec2 screen = run->GetWindow().ScreenSize();
    EXPECT_EQ(screen.y, 1080);
    EXPECT_EQ(World().App().ScreenWidth(), screen.x);
    EXPECT_EQ(World().App().ScreenHeight(), screen.y);
    const Picture shot = Draw();
    ASSERT_EQ(shot.width, size.x);
    ASSERT_EQ(shot.height, size.y);
    const ScreenRect play = RectOf("MainMenu/Footer/Play");
    const ScreenRect footer = RectOf("MainMenu/Footer");
    // Anchored at the bottom's centre, whatever the size.
    EXPECT_NEAR(footer.Center().x, static_cast<float>(screen.x) * 0.5f, 1.0f);
    EXPECT_GE(footer.min.y, 0.0f);
    EXPECT_LT(footer.max.y, 150.0f);
    EXPECT_LT(play.max.y, 150.0f);
    const glm::vec4 color =
        Find("MainMenu/Footer/Play")->GetComponent<platform::ui::Image>()->DisplayedColor();
    EXPECT_LE(Distance(Rgb(shot, Pixels(play).At({0.05f, 0.1f})), Bytes(color)), 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizedWindow,
                         ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1000, 1000)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace corvel::testing
