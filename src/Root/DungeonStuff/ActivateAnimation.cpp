#include "Root/DungeonStuff/ActivateAnimation.h"

#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void ActivateAnimation::OnTriggerEnter(platform::physics::Collider& other) {
    if (isPressed || !other.CompareTag("Player")) return;
    isPressed = true;
    if (auto* o = objectToAnimate.Get()) o->SetActive(true);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
