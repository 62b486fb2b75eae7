#pragma once

// SceneLoadOperation: one asynchronous scene load, as SceneManager::LoadSceneAsync hands it out.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace platform::engine {

class SceneManager;
struct SceneLoadState;

// A load that fails ends with IsDone() true and the error in Error() and Completion(), and is
// written to the engine log; its progress stays where it stopped, so a caller that polls checks
// IsDone() or IsFaulted(). A scene name the registry does not know fails inside LoadSceneAsync: the
// operation it returns has already ended. A failure found before the switch (see SceneManager:
// bad data, unknown component, a failing installer, a missing, duplicate or circular binding)
// leaves the current scene as it was; one after it (a constructor or Initialize of the new scene's
// container that throws) leaves the new scene active and empty.
class SceneLoadOperation {
public:
    const std::string& SceneName() const { return _sceneName; }
    // One step per frame, at the end of the frame:
    //   0     requested (or waiting behind an earlier load)
    //   0.3   file read
    //   0.6   document parsed
    //   0.9   content checked and prefabs read: loaded. While activation is held back the progress
    //         stays at 0.9 and nothing of the scene exists yet.
    //   1     activated: the old scene is unloaded, the new one is active and its objects are awake
    float Progress() const { return _progress; }
    // Every value Progress() has taken, in order, starting with the 0 of the request; a value is
    // written when the progress changes (a load held at 0.9 adds nothing more until it activates).
    const std::vector<float>& ProgressHistory() const { return _progressHistory; }
    // Activated, or failed.
    bool IsDone() const { return _done; }
    bool IsFaulted() const { return _error != nullptr; }
    std::exception_ptr Error() const { return _error; }

    // Activation happens at the end of the first frame in which the load is at 0.9 with activation
    // allowed (the same frame it reaches 0.9 when it was allowed from the start).
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

    // Completes when the scene is active; faults with the load's error.
    async::Task<> Completion() const { return _completion.Task(); }

    ~SceneLoadOperation();

private:
    friend class SceneManager;
    explicit SceneLoadOperation(std::string sceneName);
    void SetProgress(float progress);

    std::string _sceneName;
    float _progress = 0.0f;
    std::vector<float> _progressHistory{0.0f};
    bool _done = false;
    bool _allowActivation = true;
    std::exception_ptr _error;
    async::TaskCompletionSource<> _completion;
    std::unique_ptr<SceneLoadState> _state;
};

}  // namespace platform::engine
