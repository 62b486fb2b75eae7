#pragma once

// Every change of scene goes through here. Loads are single-mode (the new scene replaces every
// loaded one) and asynchronous, with activation held back until ActivateScene (or the loading
// screen) allows it. Scene names are looked up in the scene registry; an unknown name faults the
// task. Main thread only.

#include <string>

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::SceneLoader {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    // The start-up load: progress goes to the start-up loading screen, which activates the scene
    // when its shown progress reaches 1; shows, hides and activates nothing itself.
    virtual platform::async::Task<> Load(std::string sceneName) = 0;
    // Every later change: the level loading screen is shown, the scene loaded and activated; with
    // autoHide the screen is hidden 200 ms (real time) later, otherwise the loaded scene hides it.
    virtual platform::async::Task<> LoadLevelWithLoadingScreen(std::string sceneName, bool autoHide) = 0;
    // Loads the active scene again (a restart).
    virtual platform::async::Task<> ReloadCurrentScene(bool useLoadingScreen, bool autoHide) = 0;
    virtual void ActivateScene() = 0;
};

}  // namespace Corvel::Domain::UseCases::SceneLoader
