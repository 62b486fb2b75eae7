#pragma once

// EnemyMuzzleFlash: Flash (bound in the scene to the enemy's shot, or as an animation event) shows
// the flash renderer for 50 ms of real time. Without a renderer it does nothing. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/MeshRenderer.h"

class EnemyMuzzleFlash final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::render::MeshRenderer> _MuzzleFlashRenderer;  // authored

    void Flash();
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyMuzzleFlash>& f);
};
