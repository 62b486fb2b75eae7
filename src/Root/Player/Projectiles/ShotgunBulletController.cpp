/*
 * Fires one shotgun shot each time the component is enabled. OnEnable sizes the list of rotations
 * and starts Fire, which waits a moment and then spawns, turns, pushes and arms the pellets one by
 * one. RotateTowards, built on Angle, keeps every pellet within the spread drawn for the shot.
 */
#include "Root/Player/Projectiles/ShotgunBulletController.h"

#include <algorithm>
#include <cmath>

#include "Root/Player/Projectiles/ShotgunPelletControler.h"
#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Shoemake's method: uniform over all rotations.
glm::quat RandomRotation(SolvaneAI::Runtime::AIRandom& random) {
    constexpr float TwoPi = 6.28318530718f;
    const float u1 = random.Value();
    const float u2 = random.Value();
    const float u3 = random.Value();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(glm::quat(b * std::cos(TwoPi * u3), a * std::sin(TwoPi * u2),
                                    a * std::cos(TwoPi * u2), b * std::sin(TwoPi * u3)));
}

}  // namespace

float ShotgunBulletController::Angle(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The cap at 1 keeps rounding from pushing acos out of its domain, which would give
    // NaN. Example: a dot of 0.9659 is a half angle of 15 degrees, so 30 is returned.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

glm::quat ShotgunBulletController::RotateTowards(const glm::quat& from, const glm::quat& to,
                                                 float maxDegrees) {
    const float angle = Angle(from, to);
    // Also keeps the division below away from zero.
    if (angle == 0.0f) return to;
    // Slerp takes a fraction of the way: 3 degrees allowed out of 90 gives 1/30, and a limit
    // beyond the angle is cut to 1.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

void ShotgunBulletController::OnEnable() {
    // A negative pelletCount counts as 0, so the shot then has no pellets.
    pellets.assign(static_cast<std::size_t>(std::max(pelletCount, 0)), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    StartRoutine([this] { return Fire(); });
}

platform::async::Task<> ShotgunBulletController::Fire() {
    auto& random = GetWorld().Module<SolvaneAI::Runtime::AIRandom>();
    spreadAngle = spreadAngleMin + (spreadAngleMax - spreadAngleMin) * random.Value();
    co_await platform::async::Delay(20, GetWorld().Loop());
    if (!pellet) {
        Log().LogWarning("ShotgunBulletController: '" + Name() + "' has no pellet to fire");
        co_return;
    }
    for (std::size_t i = 0; i < pellets.size(); ++i) {
        pellets[i] = RandomRotation(random);
        auto& copy = GetWorld().Instantiate(pellet, GetTransform().Position(), GetTransform().Rotation());
        auto& t = copy.GetTransform();
        // A random rotation is nearly always more than a few degrees away, so the copy usually
        // turns by the full spreadAngle. Part of that turn can be roll about the forward axis,
        // which moves the aim less. The turn must precede the push, which reads Forward.
        t.SetRotation(RotateTowards(t.Rotation(), pellets[i], spreadAngle));
        if (auto* body = copy.GetComponent<platform::physics::Rigidbody>())
            body->AddForce(t.Forward() * pelletSpeed, platform::physics::ForceMode::Force);
        copy.SetLayer(GetGameObject().Layer());
        pelletDamage = random.Range(pelletDamageMin, pelletDamageMax);
        if (auto* p = copy.GetComponent<ShotgunPelletControler>()) p->damage = pelletDamage;
    }
}

void ShotgunBulletController::DescribeFields(
    platform::engine::ComponentTypeBuilder<ShotgunBulletController>& f) {
    f.Field("pelletCount", &ShotgunBulletController::pelletCount)
        .Field("spreadAngleMin", &ShotgunBulletController::spreadAngleMin)
        .Field("spreadAngleMax", &ShotgunBulletController::spreadAngleMax)
        .Field("spreadAngle", &ShotgunBulletController::spreadAngle)
        .Field("pelletSpeed", &ShotgunBulletController::pelletSpeed)
        .Field("pellet", &ShotgunBulletController::pellet)
        .Field("pelletDamageMin", &ShotgunBulletController::pelletDamageMin)
        .Field("pelletDamageMax", &ShotgunBulletController::pelletDamageMax)
        .Field("pelletDamage", &ShotgunBulletController::pelletDamage);
}
