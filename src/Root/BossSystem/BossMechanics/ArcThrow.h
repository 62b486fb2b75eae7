#pragma once

// ArcThrow: what BombDrop and SpinFire share: their authored fields, the marker pick, and the
// flight of a projectile along an arc onto a marker (game time), which leaves an explosion, shakes
// the camera and frees the marker on landing. Both are walk-to mechanics (type 0) that wait for the
// boss's throw animation: its release point (AnimationDone) lets the waiting throws fly.
// Throws and flights are routines of the mechanic's object and outlive the mechanic's state.

#include <glm/glm.hpp>

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanic.h"
#include "Root/BossSystem/BossMechanics/MarkManager.h"
#include "Root/BossSystem/Hazards/CinematicEntry.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace BossSystem::BossMechanics {

// The lift of an arc from start to destination: perpendicular to the throw, in the vertical plane
// through it (straight up for a level throw), of length distance * 0.5 * factor.
glm::vec3 computeArcVector(const glm::vec3& start, const glm::vec3& destination, float factor);

class ArcThrow : public BossFight::BossSystem::BossMechanic {
public:
    int MechanicType() override { return 0; }
    platform::engine::Transform* GetMarker() override { return m_mark.Get(); }
    void AnimationDone() override { _waitAnimation = false; }
    void PlayLine() {}

    bool WaitingForAnimation() const { return _waitAnimation; }
    int CurrentThrow() const { return _currentThrow; }

    // ---- authored
    platform::engine::ObjectRef<platform::engine::Transform> m_mark;
    float m_time = 2.5f;  // seconds between volleys
    platform::engine::ObjectTemplate m_fireTemplate;
    platform::engine::ObjectTemplate m_explosionTemplate;
    platform::engine::ObjectRef<platform::engine::Transform> m_fireSpawn;
    float m_arcFactor = 0.5f;  // multiplier: the arc's lift as a share of half the throw distance
    float m_throwDurationInSeconds = 0.5f;  // seconds of game time
    platform::engine::ObjectRef<MarkManager> _markManager;
    platform::engine::ObjectRef<BossFight::BossSystem::Boss> _boss;
    platform::engine::ObjectRef<CinematicEntry> _Cinematic;
    int m_amountToThrow = 3;
    int m_multiplier = 4;  // 1 to 5
    bool _allowMultiple = false;

    // The fields every registered kind of arc throw has (after a kind's own, where it has some).
    template <typename T>
    static void DescribeArcThrowFields(platform::engine::ComponentTypeBuilder<T>& f) {
        f.Field("m_mark", &ArcThrow::m_mark)
            .Field("m_time", &ArcThrow::m_time)
            .Field("m_fireTemplate", &ArcThrow::m_fireTemplate)
            .Field("m_explosionTemplate", &ArcThrow::m_explosionTemplate)
            .Field("m_fireSpawn", &ArcThrow::m_fireSpawn)
            .Field("m_arcFactor", &ArcThrow::m_arcFactor)
            .Field("m_throwDurationInSeconds", &ArcThrow::m_throwDurationInSeconds)
            .Field("_markManager", &ArcThrow::_markManager)
            .Field("_boss", &ArcThrow::_boss)
            .Field("_Cinematic", &ArcThrow::_Cinematic)
            .Field("m_amountToThrow", &ArcThrow::m_amountToThrow)
            .Field("m_multiplier", &ArcThrow::m_multiplier)
            .Field("_allowMultiple", &ArcThrow::_allowMultiple)
            .Method("AnimationDone", &ArcThrow::AnimationDone);
    }

protected:
    // The free marker nearest the player, else a random free one, else -1.
    int PickTarget() const;
    void SetBossTrigger(const char* trigger) const;
    void SetRangeIdle(bool value) const;
    // Shows marker i and points m_mark at it.
    void TakeMarker(int i);
    // Flies a new projectile from m_fireSpawn to marker i; on landing: explosion, shake, marker
    // hidden, then OnLanded. A projectile destroyed in flight lands where it was, without explosion.
    platform::async::Task<> Fly(int i);
    virtual void OnLanded() {}

    int _currentThrow = 0;
    bool _waitAnimation = false;
    float m_timer = 0.0f;  // seconds to the next volley
};

}  // namespace BossSystem::BossMechanics
