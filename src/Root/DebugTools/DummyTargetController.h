#pragma once

// DummyTargetController: the training dummy of the debug tools. OnHit (a shot or the plasma beam)
// turns its material red for 0.2 s of game time, then white; the flash ends with the component.
// Without a mesh renderer it shows nothing. Main thread only.

#include <memory>

#include "Root/Player/Core/IDummyTargetController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class DummyTargetController final : public platform::engine::Behaviour,
                                    public ZQ::Scripts::Root::Player::IDummyTargetController {
public:
    std::shared_ptr<platform::render::Material> material;                   // its renderer's, at start
    platform::engine::ObjectRef<platform::render::MeshRenderer> _renderer;  // its own, at start

    void Start() override;
    void OnHit() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DummyTargetController>& f);
};
