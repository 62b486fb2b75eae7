#include "LevelPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Fingers.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Trace.h"
#include "View/MissionCompleteView.h"
#include "View/UI/RewardScreen/RewardScreenLayoutView.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/OnScreenStick.h"
#include "platform/loop/MainLoop.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiTestDriver.h"

namespace corvel::bot {

namespace eng = platform::engine;
namespace pl = ZQ::Scripts::Root::Player;
using platform::async::Task;

namespace {

constexpr int MoveFinger = 2;
constexpr int LookFinger = 3;
constexpr int FireFinger = 4;
constexpr int ButtonFinger = 5;

constexpr float AimHeight = 1.0f;      // metres above an enemy's origin: its chest
constexpr float CloseEnough = 7.0f;    // metres: stop walking
constexpr float FiringRange = 20.0f;   // metres: near enough to stop and shoot
constexpr float OnTargetYaw = 3.0f;    // degrees
constexpr float OnTargetPitch = 5.0f;  // degrees
constexpr float LookReach = 220.0f;    // pixels a look finger travels before it lifts and lands again
constexpr float MaxLookStep = 60.0f;   // pixels per frame
constexpr float ProbePixels = 40.0f;

float Yaw(glm::vec3 d) {
    return glm::degrees(std::atan2(d.x, d.z));
}
float Pitch(glm::vec3 d) {
    const float len = glm::length(d);
    return len <= 0.0f ? 0.0f : glm::degrees(std::asin(std::clamp(d.y / len, -1.0f, 1.0f)));
}
float Wrap(float degrees) {
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

void AddPosition(StateHash& hash, glm::vec3 at) {
    hash.AddQuantised(at.x, 0.01);
    hash.AddQuantised(at.y, 0.01);
    hash.AddQuantised(at.z, 0.01);
}

std::string Rounded(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

// A number as a person writes it: three significant digits, no trailing zeros ("0.12").
std::string Readable(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", static_cast<double>(value));
    return text;
}

// One finger on a drag surface: lands at the home point and drags from there; lifts and lands again
// before it leaves its reach.
class DragFinger {
public:
    DragFinger(Fingers& fingers, int id) : _fingers(fingers), _id(id) {}
    void Home(glm::vec2 home) { _home = home; }
    // Moves by delta this frame (landing first when it is up).
    void By(glm::vec2 delta) {
        if (!_fingers.IsDown(_id)) {
            _at = _home;
            _fingers.Down(_id, _at);
            return;
        }
        if (glm::length(_at + delta - _home) > LookReach) {
            _fingers.Up(_id, _at);
            return;
        }
        _at += delta;
        _fingers.Move(_id, _at);
    }
    // Holds the finger at home + offset (landing first when it is up).
    void Hold(glm::vec2 offset) {
        if (!_fingers.IsDown(_id)) {
            _at = _home;
            _fingers.Down(_id, _at);
            return;
        }
        if (_at == _home + offset) return;
        _at = _home + offset;
        _fingers.Move(_id, _at);
    }
    void Lift() { _fingers.Up(_id, _at); }
    bool Down() const { return _fingers.IsDown(_id); }

private:
    Fingers& _fingers;
    int _id;
    glm::vec2 _home{0.0f};
    glm::vec2 _at{0.0f};
};

// An enemy as the pilot sees it: where it is and how healthy, whichever health it carries (the
// NPC package's or the behaviour-tree enemies').
struct Enemy {
    eng::GameObject* object = nullptr;
    bool alive = false;
    double health = 0.0;
};

Enemy EnemyOf(::EnemyType& type) {
    Enemy e;
    e.object = &type.GetGameObject();
    if (e.object->IsDestroyed() || !e.object->ActiveInHierarchy()) return e;
    if (auto* npc = e.object->GetComponent<platform::npcai::NpcHealth>()) {
        e.alive = !npc->IsDead();
        e.health = npc->CurrentHealth();
    } else if (auto* ai = e.object->GetComponent<SolvaneAI::Runtime::Components::AIHealth>()) {
        e.alive = true;
        e.health = ai->CurrentHitPoints() + 1000.0 * ai->Lives();
    } else {
        e.alive = true;
    }
    return e;
}

}  // namespace

LevelPilot::LevelPilot(eng::World& world, Fingers& fingers, Trace& trace)
    : _world(world), _fingers(fingers), _trace(trace) {}

eng::GameObject* LevelPilot::RewardContinueButton(eng::World& world) {
    for (auto* view : world.FindObjectsOfType<Corvel::View::MissionCompleteView>()) {
        if (!IsShown(&view->GetGameObject())) continue;
        if (auto* button = view->_continueButton.Get()) return &button->GetGameObject();
    }
    for (auto* view : world.FindObjectsOfType<Corvel::View::UI::RewardScreen::RewardScreenLayoutView>()) {
        if (!view->IsOut() || !IsShown(&view->GetGameObject())) continue;
        if (auto* button = view->_ContinueButton.Get()) return &button->GetGameObject();
    }
    return nullptr;
}

Task<LevelOutcome> LevelPilot::Play(double gameSeconds) {
    auto& loop = _world.Loop();
    LevelOutcome outcome;
    platform::ui::UiTestDriver finder(_world);

    // The level is ready once the player has been handed control.
    const double readyDeadline = loop.RealTime() + 60.0;
    pl::PlayerController* player = nullptr;
    while (player == nullptr || player->playerMode != pl::PlayerController::PlayerMode::Active) {
        if (loop.RealTime() > readyDeadline) throw std::runtime_error("the player was never handed control");
        co_await platform::async::NextFrame(loop);
        player = _world.FindObjectOfType<pl::PlayerController>();
    }
    eng::ObjectRef<pl::PlayerController> playerRef(player);
    const std::string scene = _world.Scenes().ActiveSceneName();
    auto* levelManager = _world.FindObjectOfType<pl::LevelManager>();
    eng::GameObject* moveStick = finder.FindByName("MoveStick");
    eng::GameObject* lookArea = finder.FindByName("LookArea");
    eng::GameObject* fireButton = finder.FindByName("FireButton");
    eng::GameObject* reloadButton = finder.FindByName("ReloadButton");
    if (moveStick == nullptr || lookArea == nullptr || fireButton == nullptr)
        throw std::runtime_error("the level has no touch controls (MoveStick, LookArea, FireButton)");
    const auto moveRect = ScreenRectOf(*moveStick);
    const auto lookRect = ScreenRectOf(*lookArea);
    const auto fireRect = ScreenRectOf(*fireButton);
    if (!moveRect || !lookRect || !fireRect)
        throw std::runtime_error("a touch control has no screen rectangle");
    float stickRange = 50.0f;
    if (auto* stick = moveStick->GetComponent<platform::input::OnScreenStick>())
        stickRange = stick->movementRange;

    auto enemies = [&] {
        std::vector<Enemy> alive;
        for (auto* type : _world.FindObjectsOfType<::EnemyType>()) {
            const Enemy enemy = EnemyOf(*type);
            if (enemy.alive) alive.push_back(enemy);
        }
        return alive;
    };
    outcome.enemiesAtStart = static_cast<int>(enemies().size());
    _trace.Say("sees the level: the player holds " +
               (player->GetComponent<pl::WeaponManager>()
                    ? player->GetComponent<pl::WeaponManager>()->currentWeapon.id
                    : std::string("nothing")) +
               ", " + std::to_string(outcome.enemiesAtStart) + " enemies");
    _trace.Say("touch controls: move stick at " + Describe(moveRect->Center()) + ", look area at " +
               Describe(lookRect->Center()) + ", fire button at " + Describe(fireRect->Center()));

    auto camera = [&]() -> eng::Transform* {
        auto* cam = platform::render::Camera::Main(_world);
        return cam == nullptr ? nullptr : &cam->GetTransform();
    };

    // Learns how far a drag on the look area turns the view, per axis: a probe drag and a look.
    DragFinger look(_fingers, LookFinger);
    look.Home(lookRect->Center());
    DragFinger move(_fingers, MoveFinger);
    move.Home(moveRect->Center());
    glm::vec2 degreesPerPixel{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        look.By({0.0f, 0.0f});
        co_await platform::async::NextFrame(loop);
        look.By(axis == 0 ? glm::vec2{12.0f, 0.0f} : glm::vec2{0.0f, 12.0f});  // past the drag threshold
        co_await platform::async::WaitFrames(2, loop);
        eng::Transform* cam = camera();
        if (cam == nullptr) throw std::runtime_error("the level has no main camera");
        const glm::vec3 before = cam->Forward();
        look.By(axis == 0 ? glm::vec2{ProbePixels, 0.0f} : glm::vec2{0.0f, ProbePixels});
        co_await platform::async::WaitFrames(2, loop);
        const glm::vec3 after = camera()->Forward();
        const float turned = axis == 0 ? Wrap(Yaw(after) - Yaw(before)) : Pitch(after) - Pitch(before);
        degreesPerPixel[axis] = turned / ProbePixels;
        look.Lift();
        co_await platform::async::NextFrame(loop);
    }
    _trace.Say("drags on the look area: " + Readable(degreesPerPixel.x) + " degrees of yaw and " +
               Readable(degreesPerPixel.y) + " of pitch per pixel");
    if (degreesPerPixel.x == 0.0f)
        throw std::runtime_error("dragging on the look area does not turn the view");

    const double start = loop.GameTime();
    double nextSample = 0.0;
    StateHash hash;
    bool firing = false;
    int fireFrames = 0;
    bool walking = false;
    const eng::GameObject* lastTarget = nullptr;
    const eng::GameObject* lastFiredAt = nullptr;
    const eng::GameObject* lastWalkedTo = nullptr;
    int lastAlive = outcome.enemiesAtStart;
    double nextSwitch = 0.0;
    eng::GameObject* saveMe = finder.Find("Windows/SaveMe");
    // Every finger off the screen: nothing to fight (or no way to).
    auto release = [&] {
        if (firing) _fingers.Up(FireFinger, fireRect->Center());
        firing = false;
        if (move.Down()) move.Lift();
        walking = false;
        if (look.Down()) look.Lift();
    };

    for (;;) {
        co_await platform::async::NextFrame(loop);
        pl::PlayerController* p = playerRef.Get();
        const double now = loop.GameTime() - start;
        if (RewardContinueButton(_world) != nullptr) {
            outcome.completed = true;
            break;
        }
        if (_world.Scenes().ActiveSceneName() != scene) {
            _trace.Say("is out of the level: " + _world.Scenes().ActiveSceneName() + " is on screen");
            break;
        }
        if (now > gameSeconds) {
            _trace.Say("gives up: " + std::to_string(static_cast<int>(gameSeconds)) +
                       " s of game time passed");
            break;
        }
        auto* weapons = p == nullptr ? nullptr : p->GetComponent<pl::WeaponManager>();
        auto* health = p == nullptr ? nullptr : p->GetComponentInChildren<pl::PlayerHealth>();
        auto alive = enemies();

        if (now + 1e-6 >= nextSample) {
            // The replay's sample: the level as a player would see it, quantised.
            hash.AddQuantised(now, 0.01);
            if (p != nullptr) {
                const glm::vec3 at = p->GetTransform().Position();
                AddPosition(hash, at);
            }
            hash.Add(health != nullptr ? health->health : -1);
            hash.Add(weapons != nullptr ? weapons->currentWeapon.ammo : -1);
            hash.Add(weapons != nullptr ? weapons->GetCurrentAmmo(weapons->currentWeapon.ammoType) : -1);
            if (levelManager != nullptr) {
                hash.Add(static_cast<std::int64_t>(levelManager->enemiesDefeatedData.size()));
                hash.Add(levelManager->cubes);
            }
            for (auto* type : _world.FindObjectsOfType<::EnemyType>()) {
                const Enemy enemy = EnemyOf(*type);
                if (!enemy.alive) continue;
                const glm::vec3 at = enemy.object->GetTransform().Position();
                AddPosition(hash, at);
                hash.AddQuantised(enemy.health, 0.01);
            }
            ++outcome.samples;
            nextSample += SampleSeconds;
        }

        if (static_cast<int>(alive.size()) < lastAlive) {
            outcome.kills += lastAlive - static_cast<int>(alive.size());
            _trace.Say("an enemy is down; " + std::to_string(alive.size()) + " left");
        }
        lastAlive = static_cast<int>(alive.size());

        // Fallen: the save-me window offers a second life for an advertisement.
        if (IsShown(saveMe)) {
            release();
            auto* watch = finder.Find("Windows/SaveMe/Watch");
            if (watch != nullptr && IsShown(watch)) {
                const auto rect = ScreenRectOf(*watch);
                if (rect && _fingers.Reaches(*watch, rect->Center())) {
                    _trace.Say("has fallen; taps the save-me window's watch button at " +
                               Describe(rect->Center()));
                    _fingers.Down(ButtonFinger, rect->Center());
                    co_await platform::async::NextFrame(loop);
                    _fingers.Up(ButtonFinger, rect->Center());
                    ++outcome.revives;
                    // The advertisement plays, then the window goes: one tap only.
                    const double until = loop.RealTime() + 10.0;
                    while (IsShown(saveMe) && loop.RealTime() < until)
                        co_await platform::async::NextFrame(loop);
                }
            }
            continue;
        }
        eng::Transform* cam = camera();
        if (p == nullptr || cam == nullptr || alive.empty()) {
            release();
            continue;
        }

        // The nearest living enemy.
        const glm::vec3 eye = cam->Position();
        eng::GameObject* target = nullptr;
        double targetHealth = 0.0;
        float best = 0.0f;
        for (const Enemy& enemy : alive) {
            const float d =
                glm::length(enemy.object->GetTransform().Position() - p->GetTransform().Position());
            if (target == nullptr || d < best) {
                target = enemy.object;
                best = d;
                targetHealth = enemy.health;
            }
        }
        if (target != lastTarget) {
            const glm::vec3 at = target->GetTransform().Position();
            _trace.Say("targets " + target->Name() + " at (" + Rounded(at.x) + ", " + Rounded(at.y) + ", " +
                       Rounded(at.z) + "), " + Rounded(best) + " m away, health " +
                       Rounded(static_cast<float>(targetHealth)));
            lastTarget = target;
        }
        const glm::vec3 chest = target->GetTransform().Position() + glm::vec3{0.0f, AimHeight, 0.0f};
        const glm::vec3 aim = chest - eye;
        const glm::vec3 forward = cam->Forward();
        // The round leaves the muzzle along the body's heading, not along the view: the muzzle sits
        // beside the eye (further still with a pistol, whose view shifts the other way), so a
        // crosshair on the chest sends the round past an enemy's side. Turn until the muzzle's
        // line crosses the chest; the view's pitch still follows the eye.
        float yawError = Wrap(Yaw(aim) - Yaw(forward));
        if (weapons != nullptr && weapons->weaponFireOrigin &&
            weapons->currentWeapon.ammoType != Corvel::Shared::AmmoType::Melee) {
            const eng::Transform& muzzle = *weapons->weaponFireOrigin;
            yawError = Wrap(Yaw(chest - muzzle.Position()) - Yaw(muzzle.Forward()));
        }
        const float pitchError = Pitch(aim) - Pitch(forward);

        // Look: a drag that closes most of the error this frame.
        glm::vec2 drag{0.0f};
        if (std::abs(yawError) > 0.5f)
            drag.x = std::clamp(0.7f * yawError / degreesPerPixel.x, -MaxLookStep, MaxLookStep);
        if (degreesPerPixel.y != 0.0f && std::abs(pitchError) > 0.5f)
            drag.y = std::clamp(0.7f * pitchError / degreesPerPixel.y, -MaxLookStep, MaxLookStep);
        if (drag != glm::vec2{0.0f} || look.Down()) look.By(drag);

        // Walk toward it while it is far and roughly ahead, standing still to shoot (a moving
        // shooter's rounds spread).
        const bool onTarget = std::abs(yawError) < OnTargetYaw && std::abs(pitchError) < OnTargetPitch;
        const bool shouldWalk =
            best > CloseEnough && std::abs(yawError) < 45.0f && !(onTarget && best < FiringRange);
        if (shouldWalk) {
            move.Hold({0.0f, stickRange});
            if (!walking && target != lastWalkedTo) _trace.Say("walks toward " + target->Name());
            lastWalkedTo = target;
            walking = true;
        } else if (move.Down()) {
            move.Lift();
            walking = false;
        }

        // Fire while on target; let go now and then, so single-shot weapons fire again.
        if (onTarget && !firing) {
            if (target != lastFiredAt)
                _trace.Say("has " + target->Name() + " in the crosshair: holds the fire button at " +
                           Describe(fireRect->Center()));
            lastFiredAt = target;
            _fingers.Down(FireFinger, fireRect->Center());
            firing = true;
            fireFrames = 0;
        } else if (firing && (!onTarget || ++fireFrames > 12)) {
            _fingers.Up(FireFinger, fireRect->Center());
            firing = false;
        }

        // Reload an empty clip while the inventory has rounds.
        if (weapons != nullptr && reloadButton != nullptr && weapons->currentWeapon.ammo == 0 &&
            !weapons->isReloading && weapons->GetCurrentAmmo(weapons->currentWeapon.ammoType) > 0 &&
            !_fingers.IsDown(ButtonFinger)) {
            if (const auto rect = ScreenRectOf(*reloadButton)) {
                _trace.Say("the clip is empty: taps the reload button at " + Describe(rect->Center()));
                _fingers.Down(ButtonFinger, rect->Center());
                co_await platform::async::NextFrame(loop);
                _fingers.Up(ButtonFinger, rect->Center());
                ++outcome.reloads;
            }
        }
        // Out of rounds for this weapon: the next slot whose weapon has some (a melee weapon last).
        if (weapons != nullptr && weapons->currentWeapon.ammo == 0 && !weapons->isReloading &&
            weapons->currentWeapon.ammoType != Corvel::Shared::AmmoType::Melee &&
            weapons->GetCurrentAmmo(weapons->currentWeapon.ammoType) == 0 && !_fingers.IsDown(ButtonFinger) &&
            loop.GameTime() >= nextSwitch) {
            int slot = -1;
            for (int pass = 0; pass < 2 && slot < 0; ++pass)
                for (int i = 0; i < static_cast<int>(weapons->staticWeapons.size()) && slot < 0; ++i) {
                    if (i == weapons->activeSlot ||
                        i >= static_cast<int>(weapons->staticWeaponsActive.size()) ||
                        !weapons->staticWeaponsActive[i])
                        continue;
                    const auto& w = weapons->staticWeapons[i];
                    const bool melee = w.ammoType == Corvel::Shared::AmmoType::Melee;
                    if (pass == 0 ? !melee && (w.ammo > 0 || weapons->GetCurrentAmmo(w.ammoType) > 0) : melee)
                        slot = i;
                }
            eng::GameObject* button =
                slot < 0 ? nullptr : finder.FindByName("WeaponSlot" + std::to_string(slot));
            if (const auto rect = button == nullptr ? std::nullopt : ScreenRectOf(*button)) {
                _trace.Say(weapons->currentWeapon.id + " is out of rounds: taps weapon slot " +
                           std::to_string(slot) + " (" + weapons->staticWeapons[slot].id + ") at " +
                           Describe(rect->Center()));
                _fingers.Down(ButtonFinger, rect->Center());
                co_await platform::async::NextFrame(loop);
                _fingers.Up(ButtonFinger, rect->Center());
                ++outcome.switches;
            }
            nextSwitch = loop.GameTime() + 2.0;  // the change takes a moment
        }
        if (health != nullptr) outcome.health = health->health;
    }
    _fingers.LiftAll();
    outcome.gameSeconds = loop.GameTime() - start;
    outcome.stateHash = hash.Hex();
    _trace.Say(std::string(outcome.completed ? "sees the reward screen" : "the level did not end") +
               " after " + std::to_string(static_cast<int>(outcome.gameSeconds)) + " s of game time: " +
               std::to_string(outcome.kills) + " kills, health " + std::to_string(outcome.health) +
               "; state hash " + outcome.stateHash + " over " + std::to_string(outcome.samples) + " samples");
    co_return outcome;
}

}  // namespace corvel::bot
