#pragma once

// AudioListener: the ears of the scene, usually on the camera. Headless output does not place
// sounds in space, so the listener only has to exist; it carries no state of its own.

#include "platform/engine/Behaviour.h"

namespace platform::audio {

class AudioListener : public engine::Behaviour {};

}  // namespace platform::audio
