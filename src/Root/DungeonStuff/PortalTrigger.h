#pragma once

// PortalTrigger: the dungeon's exit portal.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/tween/TweenOwner.h"

namespace ZQ::Scripts::Root::DungeonStuff {

// Moves end with the component. Main thread only.
class PortalTrigger final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    using TransformRef = platform::engine::ObjectRef<platform::engine::Transform>;
    TransformRef portalRoot, portalRootActive, portalRootDisabled;             // authored
    std::vector<TransformRef> portals;                                         // authored: two portals
    std::vector<TransformRef> portalsNewPosition;                              // authored: where they go
    float timeToMove = 3.0f;                                                   // game seconds
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;  // its own, at start
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;    // its own, at start

    void Awake() override;
    // The first time the player enters the trigger the root moves to portalRootDisabled's position the
    // same way, and when it gets there the two portals stand at their new positions; the sound plays at
    // once and the trigger's box collider goes off, so the portal answers one entry only.
    void OnTriggerEnter(platform::physics::Collider& other) override;

    // Waits delay seconds, turned into whole milliseconds of real time, then moves portalRoot to
    // portalRootActive's position over timeToMove game seconds (ease-in-cubic) and plays the portal
    // sound; the boss calls it with 10 at its start and 5 at its death.
    void ActivateFirstPortal(float delay);
    // The move to the active pose and the sound, without the wait.
    void ActivateFirstPortalNow();
    // Milliseconds of a delay in seconds, whole (0.0005 s is 0 ms).
    static int DelayMilliseconds(float seconds);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PortalTrigger>& f);

private:
    void MoveRootTo(const TransformRef& pose, bool placePortalsAfter);
    platform::tween::TweenOwner _tweens;
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
