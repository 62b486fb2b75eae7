#pragma once

// A mission collectible on the level: picking it up scores `collectibleXP` points of its type at
// the level hub and, when the object carries an object dispatcher, hands the object over to the
// mission runner. The hub counts every active collectible of the scene once.

#include "Root/Player/Core/IPickup.h"
#include "Root/Player/Level/LevelManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class ObjectMissionDispatcher;

class CollectiblePickup final : public platform::engine::Behaviour, public IPickup {
public:
    platform::engine::ObjectRef<LevelManager> _levelManager;  // found by type at start
    int collectibleXP = 1;
    LevelManager::CollectibleType collectibleType = LevelManager::CollectibleType::TypeA;  // authored
    platform::engine::ObjectRef<ObjectMissionDispatcher> _objectMissionDispatcher;  // on this object, if any
    bool isFreeCollectible = false;  // authored: counts and scores, but raises no pickup event

    void Start() override;
    // The pickup's payload: scores the collectible and hands it over, then the object goes.
    void SetType() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CollectiblePickup>& f);
};

}  // namespace ZQ::Scripts::Root::Player
