#pragma once

// ShotgunBulletController: the shot of a shotgun enemy, on the projectile object the NPC package
// enables once per shot.

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectTemplate.h"

// Draws come from the world's AI random source. Main thread only.
class ShotgunBulletController final : public platform::engine::Behaviour {
public:
    int pelletCount = 5;
    float spreadAngleMin = 2.0f;              // degrees
    float spreadAngleMax = 5.0f;              // degrees
    float spreadAngle = 3.0f;                 // degrees: the current shot's
    float pelletSpeed = 1800.0f;              // force on each pellet's body
    platform::engine::ObjectTemplate pellet;  // authored
    std::vector<glm::quat> pellets;           // one rotation per pellet, made at each enabling
    int pelletDamageMin = 3;
    int pelletDamageMax = 3;  // exclusive
    int pelletDamage = 3;     // the pellet made last

    // Makes `pellets` anew (pelletCount identity rotations) and starts the firing routine, which belongs
    // to this component: one spread angle drawn from [spreadAngleMin, spreadAngleMax] for the whole shot,
    // a 20 ms wait (real time), then per pellet, in order: a uniformly random rotation, a copy of `pellet`
    // at this object's position and rotation turned towards it by at most spreadAngle degrees, one push of
    // pelletSpeed (plain force) along the copy's forward axis, this object's layer, and a damage drawn
    // from pelletDamageMin (inclusive) to pelletDamageMax (exclusive; equal bounds give that value).
    void OnEnable() override;

    // The rotation `from` turned towards `to` by at most maxDegrees (the whole way when they agree).
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // The angle between two rotations, degrees.
    static float Angle(const glm::quat& a, const glm::quat& b);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ShotgunBulletController>& f);

private:
    platform::async::Task<> Fire();
};
