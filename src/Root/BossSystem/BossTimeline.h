#pragma once

// BossTimeline: one phase of a boss fight's script: which mechanic starts at which second of the
// phase's clock. Looked up by exact key; the clock counts whole seconds from 1, so only whole keys
// from 1 up can ever fire. Authored as [{"key": <second>, "value": {"ref": "<object id>"}}, ...].

#include <map>

#include "Root/BossSystem/BossMechanic.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace BossFight::BossSystem {

struct BossTimeline {
    std::map<float, platform::engine::ObjectRef<BossMechanic>> mechanics;
};

}  // namespace BossFight::BossSystem

namespace platform::engine {

// A phase's timeline keys seconds by float, which the generic map form does not take.
template <>
struct FieldCodec<BossFight::BossSystem::BossTimeline> {
    static void Read(const Json& j, BossFight::BossSystem::BossTimeline& out, FieldReadContext& ctx);
    static void Write(const BossFight::BossSystem::BossTimeline& v, Json& out, FieldWriteContext& ctx);
};

}  // namespace platform::engine
