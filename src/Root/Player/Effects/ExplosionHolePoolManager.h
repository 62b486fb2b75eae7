#pragma once

// The pool of scorch decals of explosions (start capacity 30, at most 100 idle).

#include "Root/Player/Effects/DecalPoolManager.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class ExplosionHolePoolManager final : public DecalPoolManager {
protected:
    void AttachNode(platform::engine::GameObject& item) override;

public:
    static void DescribeFields(platform::engine::ComponentTypeBuilder<ExplosionHolePoolManager>& f);
};

}  // namespace ZQ::Scripts::Root::Player
