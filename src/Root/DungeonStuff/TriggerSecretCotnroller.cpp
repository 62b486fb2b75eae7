/*
 * Springs a surprise on the player: Awake finds the box collider, and OnTriggerEnter uses it to
 * close the trigger before changing the scene objects. Each reference is tested on its own, so an
 * absent one skips just its step.
 */
#include "Root/DungeonStuff/TriggerSecretCotnroller.h"

#include "platform/engine/ComponentFields.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void TriggerSecretCotnroller::Awake() {
    // An already assigned collider is kept.
    if (!_boxCollider) _boxCollider = GetComponent<platform::physics::BoxCollider>();
}

void TriggerSecretCotnroller::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* box = _boxCollider.Get()) box->SetEnabled(false);
    if (auto* o = _solidCollider.Get()) o->SetActive(true);
    if (auto* o = _secretKey.Get()) o->SetActive(false);
    if (auto* o = _secretBoss.Get()) o->SetActive(true);
    if (auto* text = _text.Get()) {
        text->GetGameObject().SetActive(true);
        // Only the direct parent is switched on with the label; ancestors above it are left as
        // they are.
        if (auto* parent = text->GetTransform().Parent()) parent->GetGameObject().SetActive(true);
        text->SetText("I got YOU!!!");
    }
}

void TriggerSecretCotnroller::DescribeFields(
    platform::engine::ComponentTypeBuilder<TriggerSecretCotnroller>& f) {
    f.Field("_secretBoss", &TriggerSecretCotnroller::_secretBoss)
        .Field("_secretKey", &TriggerSecretCotnroller::_secretKey)
        .Field("_text", &TriggerSecretCotnroller::_text)
        .Field("_solidCollider", &TriggerSecretCotnroller::_solidCollider);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
