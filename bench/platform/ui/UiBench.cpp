// A frame of a menu screen: about 300 widgets (a tool bar of buttons in a row, a column of labels
// and icons, and a scroll view of cards in a fitted grid) while a finger drags the scroll view:
// the event system's raycasts and deliveries for one pointer move, the scroll view's late update
// and the canvas layout pass, in one stepped frame.
//
// There is no reference implementation to run beside it; the number to watch is the time per frame
// against a 60 Hz budget (16.7 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui {
namespace {

std::filesystem::path TempFolder() {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / ("corvel-ui-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(p / "data");
    return p;
}

engine::WorldSettings Settings(const std::filesystem::path& folder) {
    engine::WorldSettings s;
    s.contentRoot = folder / "content";
    s.persistentDataPath = folder / "data";
    s.loadCatalog = false;
    s.logEcho = engine::EngineLog::Level::Error;
    return s;
}

struct Menu {
    int widgets = 0;
};

RectTransform& Node(engine::World& world, const std::string& name, engine::Transform& parent,
                    glm::vec2 size) {
    engine::GameObject& go = world.CreateGameObject(name, &parent);
    RectTransform& rt = RectTransform::Ensure(go);
    rt.SetSizeDelta(size);
    return rt;
}

Menu BuildMenu(engine::World& world) {
    Menu m;
    world.Module<CanvasSystem>().SetScreenSize({1920, 1080});
    auto& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();
    engine::Transform& root = canvas.GetTransform();

    // Tool bar: 20 buttons with a label each.
    RectTransform& bar = Node(world, "Bar", root, {1900, 100});
    bar.SetAnchoredPosition({0, 480});
    auto& row = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 4;
    row.childControlWidth = true;
    for (int i = 0; i < 20; ++i) {
        RectTransform& b = Node(world, "Tool" + std::to_string(i), bar.GetTransform(), {80, 80});
        b.GetGameObject().AddComponent<Image>();
        b.GetGameObject().AddComponent<Button>();
        RectTransform& label = Node(world, "Label", b.GetTransform(), {80, 20});
        label.GetGameObject().AddComponent<Text>().SetText("Tool " + std::to_string(i));
        m.widgets += 3;
    }
    // Side column: 20 labels and 20 icons.
    RectTransform& side = Node(world, "Side", root, {300, 900});
    side.SetAnchoredPosition({-800, -50});
    auto& column = side.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.childForceExpandHeight = false;
    for (int i = 0; i < 20; ++i) {
        RectTransform& t = Node(world, "Stat", side.GetTransform(), {300, 12});
        t.GetGameObject().AddComponent<Text>().SetText("<color=#FFCC00>Stat</color> " + std::to_string(i));
        RectTransform& icon = Node(world, "Icon", side.GetTransform(), {10, 10});
        icon.GetGameObject().AddComponent<Image>().raycastTarget = false;
        m.widgets += 2;
    }
    // Scroll view of 40 cards (button, icon, price text, caption text) in a fitted grid.
    RectTransform& view = Node(world, "Store", root, {1200, 800});
    view.SetAnchoredPosition({200, -50});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<Mask>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = Node(world, "Content", view.GetTransform(), {0, 0});
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {220, 260};
    grid.spacing = {10, 10};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    content.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.horizontal = false;
    m.widgets += 3;
    for (int i = 0; i < 40; ++i) {
        RectTransform& card = Node(world, "Card" + std::to_string(i), content.GetTransform(), {220, 260});
        card.GetGameObject().AddComponent<Image>();
        card.GetGameObject().AddComponent<Button>();
        Node(world, "Icon", card.GetTransform(), {150, 150}).GetGameObject().AddComponent<Image>();
        RectTransform& price = Node(world, "Price", card.GetTransform(), {200, 30});
        price.SetAnchoredPosition({0, -100});
        price.GetGameObject().AddComponent<Text>().SetText(std::to_string(100 * i));
        Node(world, "Caption", card.GetTransform(), {200, 30})
            .GetGameObject()
            .AddComponent<Text>()
            .SetText("Weapon");
        m.widgets += 5;
    }
    return m;
}

void FrameOfMenuScreen(benchmark::State& state) {
    const auto folder = TempFolder();
    {
        loop::MainLoop loop;
        engine::World world(loop, Settings(folder));
        const Menu menu = BuildMenu(world);
        EventSystem& events = world.Module<EventSystem>();
        loop.Step(1.0f / 60.0f);
        // A finger goes down on a card and drags the store up and down, one move per frame.
        events.PointerDown(0, {1160, 700});
        float y = 700;
        float dir = 1;
        for (auto _ : state) {
            y += 3 * dir;
            if (y > 900 || y < 500) dir = -dir;
            events.PointerMove(0, {1160, y});
            loop.Step(1.0f / 60.0f);
        }
        events.PointerUp(0, {1160, y});
        state.counters["widgets"] = menu.widgets;
        state.counters["layout_passes"] = static_cast<double>(world.Module<CanvasSystem>().LayoutPasses());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameOfMenuScreen)->Unit(benchmark::kMicrosecond);

// The parts on their own: one raycast through the whole screen, and one forced layout pass.
void RaycastThroughMenu(benchmark::State& state) {
    const auto folder = TempFolder();
    {
        loop::MainLoop loop;
        engine::World world(loop, Settings(folder));
        BuildMenu(world);
        loop.Step(1.0f / 60.0f);
        EventSystem& events = world.Module<EventSystem>();
        for (auto _ : state)
            benchmark::DoNotOptimize(events.RaycastAll({1160, 700}));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(RaycastThroughMenu)->Unit(benchmark::kMicrosecond);

void LayoutPassOfMenu(benchmark::State& state) {
    const auto folder = TempFolder();
    {
        loop::MainLoop loop;
        engine::World world(loop, Settings(folder));
        BuildMenu(world);
        loop.Step(1.0f / 60.0f);
        CanvasSystem& canvases = world.Module<CanvasSystem>();
        for (auto _ : state)
            canvases.ForceUpdateCanvases();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(LayoutPassOfMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform::ui
