/*
 * Flies a missile at its target, explodes it on first contact and steers two virtual cameras
 * around the flight. A trigger hands over cameras and mission object through SetTriggerData, and
 * `isActive` then gates everything Update does. OnCollisionEnter clears that flag, shows the
 * explosion and starts the timed camera return. AnimationTriggerMissiles launches by setting the
 * same flag on one missile drawn at random, so the cameras must have been handed over earlier for
 * the flight to be filmed.
 */
#include "Root/Player/Projectiles/MissileController.h"

#include <random>
#include <string>

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "Shared/RandomSeeds.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace ZQ::Scripts::Root::Player {

// Copies the camera list, so later changes to the caller's vector do not reach the missile.
// Passing `activate` as true launches it: the next Update starts the flight with the data set
// here.
void MissileController::SetTriggerData(
    const std::vector<platform::engine::ObjectRef<platform::render::VirtualCamera>>& virtualCamera,
    MissionSceneObject* missionSceneObject, bool activate, platform::engine::Transform* origin) {
    vcams = virtualCamera;
    _missionSceneObject = platform::engine::ObjectRef<MissionSceneObject>(missionSceneObject);
    root = platform::engine::ObjectRef<platform::engine::Transform>(origin);
    isActive = activate;
}

void MissileController::Start() {
    auto& self = GetGameObject();
    _audioSource = platform::engine::ObjectRef<platform::audio::AudioSource>(
        self.GetComponent<platform::audio::AudioSource>());
    _collider = platform::engine::ObjectRef<platform::physics::BoxCollider>(
        self.GetComponent<platform::physics::BoxCollider>());
    _renderer = platform::engine::ObjectRef<platform::render::MeshRenderer>(
        self.GetComponent<platform::render::MeshRenderer>());
    // Unparented, the target no longer moves along with the object it hung from while the missile
    // homes in on it.
    if (auto* t = target.Get()) t->SetParent(nullptr);
    if (auto* fx = propulsorFX.Get()) fx->SetActive(false);
    if (auto* fx = explosionFX.Get()) fx->SetActive(false);
}

// Returns null for a missing entry as well as for an empty reference, so callers need one check
// and a list with fewer than two cameras is allowed.
platform::render::VirtualCamera* MissileController::Camera(std::size_t index) const {
    return index < vcams.size() ? vcams[index].Get() : nullptr;
}

void MissileController::SetDefaultBlend(float seconds) {
    if (auto* owner = _missionSceneObject.Get())
        if (auto* brain = owner->_cinemachineBrain.Get()) brain->defaultBlend.time = seconds;
}

// A clip index past the end of the list or an empty slot plays nothing, so a missile may be set up
// without sounds.
void MissileController::Play(std::size_t clip) {
    if (auto* source = _audioSource.Get();
        source != nullptr && clip < _audioClips.size() && _audioClips[clip])
        source->PlayOneShot(_audioClips[clip]);
}

void MissileController::Update() {
    if (!isActive) return;
    auto& self = GetGameObject().GetTransform();
    // The launch sound and the camera switch belong to the first active frame only. Cameras that
    // arrive after that frame are not raised here any more.
    if (!doItOnce) {
        doItOnce = true;
        Play(0);
        if (auto* show = Camera(0)) show->Priority = 0;
        SetDefaultBlend(0.2f);
        if (auto* chase = Camera(1)) {
            // The camera with the higher priority takes the view, so 30 against the show camera's
            // 0 moves it to the chase camera.
            chase->Priority = 30;
            chase->LookAt = platform::engine::ObjectRef<platform::engine::Transform>(&self);
        }
    }
    // Once detached, the missile is no longer carried along by its launcher's movement.
    if (self.Parent() != nullptr) self.SetParent(nullptr);
    if (auto* fx = propulsorFX.Get(); fx != nullptr && !fx->ActiveSelf()) fx->SetActive(true);
    // The aim is renewed before the move, so the missile follows a moving target. Without a target
    // it keeps its last rotation and flies straight on.
    if (auto* t = target.Get()) self.LookAt(*t);
    // The rotation turns `speed` from the missile's own axes into world axes. A speed of (0, 0,
    // 0.5) covers 0.5 units a frame, which is 30 units a second at 60 frames a second but only 15
    // at 30.
    self.SetPosition(self.Position() + self.Rotation() * speed);
}

void MissileController::OnCollisionEnter(const platform::physics::Collision& collision) {
    GetWorld().Log().Log("Collide with " +
                         (collision.gameObject != nullptr ? collision.gameObject->Name() : std::string()));
    // This has to be cleared, because an active Update would switch the propulsor effect on again
    // in the next frame.
    isActive = false;
    if (auto* fx = propulsorFX.Get()) fx->SetActive(false);
    if (auto* c = _collider.Get()) c->SetEnabled(false);
    if (auto* r = _renderer.Get()) r->SetEnabled(false);
    // A collision may carry no contact points; the missile's own position then serves as the
    // centre of the explosion.
    const glm::vec3 at = collision.contacts.empty() ? GetGameObject().GetTransform().Position()
                                                    : collision.contacts.front().point;
    if (auto* fx = explosionFX.Get()) {
        // The effect is moved before it is switched on, so it does not start at its old place.
        fx->GetTransform().SetPosition(at);
        fx->SetActive(true);
    }
    Play(1);
    const bool breakable =
        collision.gameObject != nullptr && collision.gameObject->Tag().find("Breakable") != std::string::npos;
    const auto found = platform::physics::PhysicsScene::Of(GetWorld()).OverlapSphere(at, 10.0f);
    if (breakable)
        for (platform::physics::Collider* c : found)
            if (auto* body = c->AttachedRigidbody()) body->AddExplosionForce(2000.0f, at, 10.0f);
    CameraReturnHandler();
}

// The show camera goes up before the chase camera goes down, so the two are not both at 0 in
// between. Counted from the impact, the show camera takes over at 1000 ms and lets go at 4000 ms.
// Each camera is looked up again after the wait, since it may be gone by then.
void MissileController::CameraReturnHandler() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(1000);
        if (auto* show = Camera(0)) show->Priority = 30;
        if (auto* chase = Camera(1)) chase->Priority = 0;
        co_await platform::async::Delay(3000);
        if (auto* show = Camera(0)) show->Priority = 0;
    });
}

void AnimationTriggerMissiles::TriggerMissiles() {
    bool any = false;
    for (const auto& m : missiles)
        any = any || m.Get() != nullptr;
    // This check keeps the loop below from running for ever when no entry is live. It also covers
    // the empty list, where `size() - 1` would wrap round to a huge number.
    if (!any) return;
    static std::mt19937 random{Corvel::Shared::RandomSeeds::Next()};
    std::uniform_int_distribution<std::size_t> draw(0, missiles.size() - 1);
    // Empty entries are drawn again, which leaves the live ones equally likely. With four entries
    // of which two are live, each live one is picked half the time.
    for (;;) {
        if (MissileController* missile = missiles[draw(random)].Get()) {
            missile->isActive = true;
            return;
        }
    }
}

void MissileController::DescribeFields(platform::engine::ComponentTypeBuilder<MissileController>& f) {
    f.Field("target", &MissileController::target)
        .Field("speed", &MissileController::speed)
        .Field("propulsorFX", &MissileController::propulsorFX)
        .Field("explosionFX", &MissileController::explosionFX)
        .Field("_audioClips", &MissileController::_audioClips)
        .Method("CameraReturnHandler", &MissileController::CameraReturnHandler);
}

void AnimationTriggerMissiles::DescribeFields(
    platform::engine::ComponentTypeBuilder<AnimationTriggerMissiles>& f) {
    f.Field("missiles", &AnimationTriggerMissiles::missiles)
        .Method("TriggerMissiles", &AnimationTriggerMissiles::TriggerMissiles);
}

}  // namespace ZQ::Scripts::Root::Player
