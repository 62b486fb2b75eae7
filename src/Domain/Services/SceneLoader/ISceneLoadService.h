#pragma once

// The engine-facing side of scene changes: single-mode loads with activation held back.

#include <string>

#include "Domain/Services/SceneLoader/ILoadProgress.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::Services::SceneLoader {

// One load at a time. Main thread only.
class ISceneLoadService {
public:
    virtual ~ISceneLoadService() = default;

    // A load counts as done when the engine's progress reaches 0.89; the task completes a few frames
    // later, with the scene loaded and not yet active. A load the engine cannot make (a name the scene
    // registry does not know, bad scene data) faults the task.
    virtual platform::async::Task<> LoadScene(std::string sceneName) = 0;
    // Reports 0, then the raw progress values seen below 0.89, then exactly 1 once.
    virtual platform::async::Task<> LoadScene(std::string sceneName, ILoadProgress& progress) = 0;
    // Lets the most recent load switch; the engine then finishes the switch on its own at the end of a
    // frame. Some faults are only found by the switch itself (a field value of the wrong type, a
    // constructor that throws): Activation tells those.
    virtual void ActivateScene() = 0;
    // Completes when the most recent load's scene is active; faults with the error when that load
    // or its switch failed. Completes at once when there has been no load.
    virtual platform::async::Task<> Activation() = 0;
};

}  // namespace Corvel::Domain::Services::SceneLoader
