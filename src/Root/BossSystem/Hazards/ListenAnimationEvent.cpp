/*
 * Binds two animation events to switching an object on and off, with an optional effect on the way
 * in. The object and the effect are independent: either may be absent and the other still works.
 */
#include "Root/BossSystem/Hazards/ListenAnimationEvent.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace BossSystem::Tools {

void ListenAnimationEvent::DeclareMessages(platform::engine::MessageBinder& m) {
    // Keeps the messages the base class declares.
    Behaviour::DeclareMessages(m);
    m.On("DoDMG", &ListenAnimationEvent::DoDMG);
    m.On("HideDMG", &ListenAnimationEvent::HideDMG);
}

void ListenAnimationEvent::DoDMG() {
    if (platform::engine::GameObject* go = m_go.Get()) go->SetActive(true);
    if (m_partcileSpawn.IsEmpty()) return;
    // The effect takes the marker's rotation as well as its position; without a marker none is
    // made.
    if (const platform::engine::Transform* at = m_postionToSpawn.Get())
        GetWorld().Instantiate(m_partcileSpawn, at->Position(), at->Rotation());
}

void ListenAnimationEvent::HideDMG() {
    // Touches only the switched object; an effect already made has to end by itself.
    if (platform::engine::GameObject* go = m_go.Get()) go->SetActive(false);
}

void ListenAnimationEvent::DescribeFields(platform::engine::ComponentTypeBuilder<ListenAnimationEvent>& f) {
    f.Field("m_go", &ListenAnimationEvent::m_go)
        .Field("m_partcileSpawn", &ListenAnimationEvent::m_partcileSpawn)
        .Field("m_postionToSpawn", &ListenAnimationEvent::m_postionToSpawn)
        .Method("DoDMG", &ListenAnimationEvent::DoDMG)
        .Method("HideDMG", &ListenAnimationEvent::HideDMG);
}

}  // namespace BossSystem::Tools
