#pragma once

// The power-up clocks of one level scene: every frame's late update advances the countdowns by that
// frame's scaled time (so they stand still while the time scale is 0), and the end of the scene's
// context (leaving or reloading the level) ends every power-up, so none crosses into the next level.
// Bound in every level scene. Main thread only.

#include "Domain/Services/Host/IFrameTime.h"
#include "Domain/UseCases/PowerUp/IPowerUpSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::PowerUp {

class PowerUpsLevelTicker final : public platform::di::ILateTickable, public platform::di::IDisposable {
public:
    PowerUpsLevelTicker(IPowerUpSystem& powerUpSystem, Services::Host::IFrameTime& frameTime)
        : _powerUpSystem(powerUpSystem), _frameTime(frameTime) {}

    void LateTick() override { _powerUpSystem.TickTimers(_frameTime.DeltaTime()); }
    void Dispose() override { _powerUpSystem.ResetPowerUps(); }

private:
    IPowerUpSystem& _powerUpSystem;
    Services::Host::IFrameTime& _frameTime;
};

}  // namespace Corvel::Domain::UseCases::PowerUp

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::PowerUp::PowerUpsLevelTicker> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::PowerUp::IPowerUpSystem,
                                    Corvel::Domain::Services::Host::IFrameTime>;
};
