#pragma once

// Animation events that switch a damage object on (DoDMG, with an optional effect made at
// m_postionToSpawn) and off (HideDMG).

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace BossSystem::Tools {

class ListenAnimationEvent final : public platform::engine::Behaviour {
public:
    void DeclareMessages(platform::engine::MessageBinder& m) override;
    void DoDMG();
    void HideDMG();

    platform::engine::ObjectRef<platform::engine::GameObject> m_go;             // authored
    platform::engine::ObjectTemplate m_partcileSpawn;                           // authored, optional
    platform::engine::ObjectRef<platform::engine::Transform> m_postionToSpawn;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ListenAnimationEvent>& f);
};

}  // namespace BossSystem::Tools
