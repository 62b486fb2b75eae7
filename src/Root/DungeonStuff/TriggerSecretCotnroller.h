#pragma once

// TriggerSecretCotnroller: the dungeon's secret. When the player enters it turns its own box
// collider off, shows the solid collider and the secret boss, hides the secret key, and shows the
// text label (with its parent object) reading "I got YOU!!!".

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/ui/Text.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class TriggerSecretCotnroller final : public platform::engine::Behaviour,
                                      public platform::physics::ITriggerReceiver {
public:
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;  // its own, at start
    platform::engine::ObjectRef<platform::engine::GameObject> _secretBoss;     // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _secretKey;      // authored
    platform::engine::ObjectRef<platform::ui::Text> _text;                     // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _solidCollider;  // authored

    void Awake() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<TriggerSecretCotnroller>& f);
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
