/*
 * Gives the domain layer one object for the cursor, scene names and warnings, so that its code
 * needs no engine header. One class implements three small interfaces; the Interfaces list names
 * them for injection, and the Inject specialisation at the end names the world as the
 * constructor's argument.
 */
#pragma once

// Domain's view of the engine world: the cursor, the scenes' names and the engine log.

#include <string>
#include <string_view>

#include "Domain/Services/Host/ICursor.h"
#include "Domain/Services/Host/ISceneNames.h"
#include "Domain/Services/Host/IWarningLog.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class World;
}

namespace Corvel::App::Services::Host {

class WorldHost final : public Domain::Services::Host::ICursor,
                        public Domain::Services::Host::ISceneNames,
                        public Domain::Services::Host::IWarningLog {
public:
    using Interfaces =
        SystemUtilities::InterfaceList<Domain::Services::Host::ICursor, Domain::Services::Host::ISceneNames,
                                       Domain::Services::Host::IWarningLog>;

    explicit WorldHost(platform::engine::World& world) : _world(world) {}

    void SetCursorVisible(bool visible) override;
    void SetCursorLockState(Domain::Services::Host::CursorLock lock) override;
    std::string ActiveSceneName() const override;
    std::string CanonicalName(std::string_view name) const override;
    void LogWarning(std::string text) override;

private:
    // Held by reference, not owned: the world must outlive this object.
    platform::engine::World& _world;
};

}  // namespace Corvel::App::Services::Host

// Args must match the constructor's parameters, in order.
template <>
struct platform::di::Inject<Corvel::App::Services::Host::WorldHost> {
    using Args = platform::di::Args<platform::engine::World>;
};
