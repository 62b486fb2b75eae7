#pragma once

// MarkManager: the ground markers the throw mechanics aim at. A marker is free while its object is
// inactive and taken while it is shown (from a throw until its landing).

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

class MarkManager final : public platform::engine::Behaviour {
public:
    // A free marker drawn uniformly (the world's AI random source), or -1.
    int GetRandomMarker() const;
    // The free marker nearest the player (3-D distance; the lowest index on ties), or -1.
    int GetInActiveMarkerClosestToPlayer() const;
    // Out-of-range indices and gone markers are ignored.
    void SetMarkerActive(int index, bool active);
    void SetAllMarkersActive(bool active);
    platform::engine::GameObject* Marker(int index) const;

    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> m_marks;  // authored
    // Authored; unset (a prefab's markers), the transform of the object tagged "Player".
    mutable platform::engine::ObjectRef<platform::engine::Transform> m_player;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MarkManager>& f);

private:
    bool IsFree(std::size_t index) const;
};
