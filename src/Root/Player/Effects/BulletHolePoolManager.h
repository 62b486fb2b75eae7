#pragma once

// The pool of bullet-hole decals (start capacity 30, at most 100 idle).

#include "Root/Player/Effects/DecalPoolManager.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class BulletHolePoolManager final : public DecalPoolManager {
protected:
    void AttachNode(platform::engine::GameObject& item) override;

public:
    static void DescribeFields(platform::engine::ComponentTypeBuilder<BulletHolePoolManager>& f);
};

}  // namespace ZQ::Scripts::Root::Player
