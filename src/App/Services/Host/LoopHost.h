#pragma once

// Domain's view of the frame loop: the time scale, the target frame rate, the frame's game-time
// delta and the unhandled-error sink, all of one loop (the world's), read when asked.

#include <exception>
#include <string>

#include "Domain/Services/Host/IFrameRate.h"
#include "Domain/Services/Host/IFrameTime.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "SystemUtilities/InjectionHelper.h"

namespace platform::loop {
class MainLoop;
}

namespace Corvel::App::Services::Host {

class LoopHost final : public Domain::Services::Host::ITimeScale,
                       public Domain::Services::Host::IFrameRate,
                       public Domain::Services::Host::IFrameTime,
                       public Domain::Services::Host::IUnhandledErrorSink {
public:
    using Interfaces =
        SystemUtilities::InterfaceList<Domain::Services::Host::ITimeScale, Domain::Services::Host::IFrameRate,
                                       Domain::Services::Host::IFrameTime,
                                       Domain::Services::Host::IUnhandledErrorSink>;

    explicit LoopHost(platform::loop::MainLoop& loop) : _loop(loop) {}

    void SetTimeScale(float scale) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    float DeltaTime() const override;
    void ReportUnhandled(const std::exception_ptr& error, std::string context) override;

private:
    platform::loop::MainLoop& _loop;
};

}  // namespace Corvel::App::Services::Host
