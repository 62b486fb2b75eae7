#pragma once

// Scene loads on the engine's scene manager, polled once a frame by yielding (never blocking).
// With activation held back the engine's progress stops at 0.9; a load counts as done at
// LoadPercentage (0.89). A load that fails (the registry does not know the name, bad scene data)
// faults the task at the next poll instead of being waited for. Only the most recent operation is
// kept: ActivateScene applies to it. Main thread only.

#include <memory>
#include <string>

#include "Domain/Services/SceneLoader/ISceneLoadService.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class SceneLoadOperation;
class World;
}  // namespace platform::engine

namespace Corvel::App::Services::SceneLoader {

class EngineSceneLoaderService final : public Domain::Services::SceneLoader::ISceneLoadService {
public:
    static constexpr float LoadPercentage = 0.89f;

    explicit EngineSceneLoaderService(platform::engine::World& world) : _world(world) {}

    platform::async::Task<> LoadScene(std::string sceneName) override;
    platform::async::Task<> LoadScene(std::string sceneName,
                                      Domain::Services::SceneLoader::ILoadProgress& progress) override;
    void ActivateScene() override;
    platform::async::Task<> Activation() override;

private:
    std::shared_ptr<platform::engine::SceneLoadOperation> Start(const std::string& sceneName);

    platform::engine::World& _world;
    std::shared_ptr<platform::engine::SceneLoadOperation> _loadSceneAsync;
};

}  // namespace Corvel::App::Services::SceneLoader

template <>
struct platform::di::Inject<Corvel::App::Services::SceneLoader::EngineSceneLoaderService> {
    using Args = platform::di::Args<platform::engine::World>;
};
