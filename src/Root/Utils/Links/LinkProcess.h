#pragma once

// An action behind a link of a rich text: the link id it answers to and what a tap on it does.
// The actions are made by LinkProcessor, one of each, and run on the loop thread.

#include <string>

#include "platform/engine/Event.h"

namespace platform::engine {
class World;
}

namespace Brellin::Links {

class LinkProcess {
public:
    virtual ~LinkProcess() = default;

    virtual const std::string& processName() const = 0;
    // `world` is the world whose text was tapped: the browser opens through its application.
    virtual void Execute(platform::engine::World& world) = 0;

    // Declared for listeners; no action raises it.
    platform::engine::Event<> RaiseEvent;
};

}  // namespace Brellin::Links
