#pragma once

namespace Corvel::Domain::Services::SceneLoader {

// A loading screen's progress input: 0 to 1.
class ILoadProgress {
public:
    virtual ~ILoadProgress() = default;

    virtual void ReportProgress(float progress) = 0;
};

}  // namespace Corvel::Domain::Services::SceneLoader
