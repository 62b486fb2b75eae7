/*
 * Uses the isPressed flag as a latch: the first tagged entry sets it, and later ones return early.
 */
#include "Root/DungeonStuff/ActivateAnimation.h"

#include "platform/engine/ComponentFields.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void ActivateAnimation::OnTriggerEnter(platform::physics::Collider& other) {
    if (isPressed || !other.CompareTag("Player")) return;
    // The latch is set before the reference is checked, so an empty objectToAnimate still uses up
    // the trigger.
    isPressed = true;
    if (auto* o = objectToAnimate.Get()) o->SetActive(true);
}

void ActivateAnimation::DescribeFields(platform::engine::ComponentTypeBuilder<ActivateAnimation>& f) {
    f.Field("objectToAnimate", &ActivateAnimation::objectToAnimate)
        .Field("isPressed", &ActivateAnimation::isPressed);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
