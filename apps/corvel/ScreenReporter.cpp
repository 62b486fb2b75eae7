#include "ScreenReporter.h"

#include <string_view>

#include "Shared/GameDefault.h"
#include "View/View.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// The screens: the direct children of a canvas root, or the root itself where the canvas is one
// view (the level selector), whose children are its widgets.
template <class F>
void ForEachScreen(platform::engine::World& world, F&& f) {
    // Root canvases, also those that a level's rig holds (the HUD, the reward screen).
    for (platform::ui::Canvas* canvas : world.FindObjectsOfType<platform::ui::Canvas>(true)) {
        if (!canvas->IsRootCanvas()) continue;
        // Inside a level's rig, a canvas with a manager of its own (the HUD) is one screen.
        bool managed = false;
        if (canvas->GetTransform().Parent() != nullptr)
            for (auto* b : canvas->GetGameObject().GetComponents<platform::engine::Behaviour>())
                if (b != canvas && dynamic_cast<platform::ui::RectTransform*>(b) == nullptr) managed = true;
        if (managed || canvas->GetGameObject().GetComponent<Corvel::View::View>() != nullptr) {
            f(canvas->GetGameObject());
            continue;
        }
        for (platform::engine::Transform* child : canvas->GetTransform().Children())
            f(child->GetGameObject());
    }
}

}  // namespace

void ScreenReporter::Say(double time, const std::string& line) {
    std::fprintf(_out, "[%7.2f] %s\n", time, line.c_str());
    std::fflush(_out);
}

void ScreenReporter::AfterFrame(platform::engine::World& world) {
    const double now = world.Loop().RealTime();
    const std::string& scene = world.Scenes().ActiveSceneName();
    if (scene != _scene && scene != world.Settings().initialSceneName) {
        if (_lastPercent >= 0) std::fputc('\n', _out);
        _lastPercent = -1;
        _scene = scene;
        Say(now, "scene: " + scene);
        _everShown.insert(scene);
    }
    std::set<std::string> present;
    ForEachScreen(world, [&](platform::engine::GameObject& screen) {
        const std::string& name = screen.Name();
        present.insert(name);
        // A screen faded out (a window parked off screen) is not something the player sees.
        const auto* group = screen.GetComponent<platform::ui::CanvasGroup>();
        const bool active = screen.ActiveInHierarchy() && (group == nullptr || group->alpha > 0.0f);
        auto [it, added] = _shown.emplace(name, active);
        if (!added && it->second == active) return;
        it->second = active;
        if (added && !active) return;
        if (_lastPercent >= 0 && !active) {
            std::fputc('\n', _out);
            _lastPercent = -1;
        }
        Say(now, (active ? "shown: " : "hidden: ") + name);
        if (active) _everShown.insert(name);
    });
    // A screen whose scene has gone is no longer shown: a later visit shows it again.
    for (auto& [name, active] : _shown)
        if (present.count(name) == 0) active = false;
    // The loading screen's bar, as one line that grows.
    if (auto* loading = world.Find("Loading")) {
        for (platform::engine::Transform* child : loading->GetTransform().Children()) {
            auto* slider = child->GetGameObject().GetComponent<platform::ui::Slider>();
            if (slider == nullptr) continue;
            const int percent = static_cast<int>(slider->Value() * 100.0f);
            if (percent == _lastPercent) continue;
            if (_lastPercent < 0) std::fprintf(_out, "[%7.2f] loading:", now);
            std::fprintf(_out, " %d%%", percent);
            std::fflush(_out);
            _lastPercent = percent;
        }
    }
    // The currency bar: its balances, once they change.
    if (auto* bar = world.Find("CurrencyBar")) {
        std::string line;
        for (platform::engine::Transform* child : bar->GetTransform().Children()) {
            auto* text = child->GetGameObject().GetComponent<platform::ui::Text>();
            // A balance not loaded yet shows a dash: it is not a balance to report.
            if (text == nullptr || text->GetText().empty() || text->GetText() == "-") continue;
            line += (line.empty() ? "" : ", ") + child->GetGameObject().Name() + " " + text->GetText();
        }
        if (!line.empty() && line != _currencies) {
            _currencies = line;
            Say(now, "currency bar: " + line);
        }
    }
    if (!_started && Corvel::Shared::GameDefault::GameStatus == 1) {
        _started = true;
        if (_lastPercent >= 0) {
            std::fputc('\n', _out);
            _lastPercent = -1;
        }
        Say(now, "start-up complete: the main menu is ready");
    }
}

bool ScreenReporter::LoadingShows() const {
    static constexpr std::string_view Suffix = "Loading";
    for (const auto& [name, active] : _shown)
        if (active && name.size() >= Suffix.size() &&
            name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
            return true;
    return false;
}
