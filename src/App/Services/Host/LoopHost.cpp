/*
 * Passes each call straight to the main loop it was built on and keeps no copy, so a delta time
 * read here is the loop's value at that moment.
 */
#include "App/Services/Host/LoopHost.h"

#include <utility>

#include "platform/loop/MainLoop.h"

namespace Corvel::App::Services::Host {

void LoopHost::SetTimeScale(float scale) {
    _loop.SetTimeScale(scale);
}

void LoopHost::SetTargetFrameRate(int framesPerSecond) {
    _loop.SetTargetFrameRate(framesPerSecond);
}

float LoopHost::DeltaTime() const {
    return _loop.DeltaTime();
}

void LoopHost::ReportUnhandled(const std::exception_ptr& error, std::string context) {
    _loop.ReportUnhandled(error, std::move(context));
}

}  // namespace Corvel::App::Services::Host
