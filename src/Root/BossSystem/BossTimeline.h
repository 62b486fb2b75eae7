#pragma once

// BossTimeline: one phase of a boss fight's script: which mechanic starts at which second of the
// phase's clock. Looked up by exact key; the clock counts whole seconds from 1, so only whole keys
// from 1 up can ever fire. Authored as [{"key": <second>, "value": {"ref": "<object id>"}}, ...].

#include <map>

#include "Root/BossSystem/BossMechanic.h"
#include "platform/engine/ObjectRef.h"

namespace BossFight::BossSystem {

struct BossTimeline {
    std::map<float, platform::engine::ObjectRef<BossMechanic>> mechanics;
};

}  // namespace BossFight::BossSystem
