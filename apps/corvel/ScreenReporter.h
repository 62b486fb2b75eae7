#pragma once

// Says, as they happen, what a player would see of a headless run: the scene on screen, the
// windows and screens that show and hide (objects under a canvas, by name), the loading screen's
// progress as one line that grows, the currency bar's balances, and the start-up's end. Reads the world once
// a frame.

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace platform::engine {
class World;
}

class ScreenReporter {
public:
    explicit ScreenReporter(std::FILE* out) : _out(out) {}

    // Looks at the world after a frame and prints what changed.
    void AfterFrame(platform::engine::World& world);
    // Whether a screen (a window or a scene) of this name has been shown in the run; several can
    // show in one frame, as a scene and its screens do.
    bool HasShown(const std::string& name) const { return _everShown.count(name) != 0; }
    // Whether it is on screen now (the scene on screen, or a screen that is showing).
    bool IsShowing(const std::string& name) const {
        if (name == _scene) return true;
        const auto it = _shown.find(name);
        return it != _shown.end() && it->second;
    }
    // Whether a loading screen (a screen whose name ends in "Loading") is showing now.
    bool LoadingShows() const;

private:
    void Say(double time, const std::string& line);

    std::FILE* _out;
    std::string _scene;
    std::map<std::string, bool> _shown;  // screen name -> active
    std::set<std::string> _everShown;
    std::string _currencies;
    int _lastPercent = -1;
    bool _started = false;
};
