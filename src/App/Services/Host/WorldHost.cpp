/*
 * Reaches the application, the scenes and the log through the world on each call and keeps nothing
 * in between, so scene names are those of the moment. The cursor lock is translated case by case,
 * since the domain's enum and the engine's are separate types.
 */
#include "App/Services/Host/WorldHost.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Corvel::App::Services::Host {

using Domain::Services::Host::CursorLock;

void WorldHost::SetCursorVisible(bool visible) {
    _world.App().SetCursorVisible(visible);
}

void WorldHost::SetCursorLockState(CursorLock lock) {
    using platform::engine::CursorLockMode;
    // No default case: a value outside the three changes nothing, and a new lock mode needs its
    // own case.
    switch (lock) {
        case CursorLock::None:
            _world.App().SetCursorLockState(CursorLockMode::None);
            return;
        case CursorLock::Locked:
            _world.App().SetCursorLockState(CursorLockMode::Locked);
            return;
        case CursorLock::Confined:
            _world.App().SetCursorLockState(CursorLockMode::Confined);
            return;
    }
}

std::string WorldHost::ActiveSceneName() const {
    return _world.Scenes().ActiveSceneName();
}

std::string WorldHost::CanonicalName(std::string_view name) const {
    return _world.Scenes().CanonicalName(name);
}

void WorldHost::LogWarning(std::string text) {
    _world.Log().LogWarning(std::move(text));
}

}  // namespace Corvel::App::Services::Host
