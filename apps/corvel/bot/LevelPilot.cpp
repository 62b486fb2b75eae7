/*
 * Plays one level through touches alone and returns what came of it. Play is the coroutine in
 * charge: it waits until the player has control, finds the touch controls, measures how far a drag
 * turns the view, and then loops until the level ends. Each pass gathers a fresh Frame, derives a
 * Target from it and turns that into drags and presses, while Run keeps the state that lasts
 * between passes. The setup steps must keep their order, since later ones rely on what earlier
 * ones stored in Run. Samples taken on the way feed a hash that ends up in the outcome.
 */
#include "LevelPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

// Each job has a finger id of its own, so walking, looking, firing and tapping a button can
// overlap.
constexpr int MoveFinger = 2;
constexpr int LookFinger = 3;
constexpr int FireFinger = 4;
constexpr int ButtonFinger = 5;

constexpr float AimHeight = 1.0f;      // metres above an enemy's origin: its chest
// Smaller than FiringRange: between the two distances the pilot walks on only while its aim is
// off.
constexpr float CloseEnough = 7.0f;    // metres: stop walking
constexpr float FiringRange = 20.0f;   // metres: near enough to stop and shoot
constexpr float OnTargetYaw = 3.0f;    // degrees
constexpr float OnTargetPitch = 5.0f;  // degrees
constexpr float LookReach = 220.0f;    // pixels a look finger travels before it lifts and lands again
constexpr float MaxLookStep = 60.0f;   // pixels per frame
// Pixels of the measured drag in LearnTheLookArea. Together with the 12 pixels before it, it must
// stay below LookReach, or the finger would lift in the middle of the measurement.
constexpr float ProbePixels = 40.0f;

// Heading in degrees, 0 along +z and 90 along +x. The result jumps from 180 to -180, so
// differences of two headings go through Wrap.
float Yaw(glm::vec3 d) {
    return glm::degrees(std::atan2(d.x, d.z));
}
float Pitch(glm::vec3 d) {
    const float len = glm::length(d);
    // Rounding can push the ratio just past 1, where asin gives NaN; the clamp prevents that. A
    // zero vector has no direction and counts as level.
    return len <= 0.0f ? 0.0f : glm::degrees(std::asin(std::clamp(d.y / len, -1.0f, 1.0f)));
}
// Brings a difference of headings to the shorter way round, within -180 to 180: from 170 to -170
// the plain difference is -340, which becomes 20.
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
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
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
            // Landing uses up the frame and drops the delta, so the caller has to ask again in the
            // next one.
            return;
        }
        // At 60 pixels a frame the finger gets 180 pixels from home; the fourth step would make
        // 240, past the reach of 220, so it lifts instead. The next call lands it at home again,
        // and the one after that drags.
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
        // Once the finger is in place no further moves are queued.
        if (_at == _home + offset) return;
        _at = _home + offset;
        _fingers.Move(_id, _at);
    }
    // Harmless when the finger is up already, since Fingers::Up ignores it.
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
    // An object that is gone or inactive keeps the defaults, not alive and with health 0, so
    // LivingEnemies leaves it out.
    if (e.object->IsDestroyed() || !e.object->ActiveInHierarchy()) return e;
    if (auto* npc = e.object->GetComponent<platform::npcai::NpcHealth>()) {
        e.alive = !npc->IsDead();
        e.health = npc->CurrentHealth();
    } else if (auto* ai = e.object->GetComponent<SolvaneAI::Runtime::Components::AIHealth>()) {
        // With this kind of health an enemy counts as alive for as long as its object is active.
        e.alive = true;
        // Lives are folded into the one number, so losing a life shows as a drop: 2 lives and 50
        // hit points give 2050, 1 life and 100 points give 1100.
        e.health = ai->CurrentHitPoints() + 1000.0 * ai->Lives();
    } else {
        e.alive = true;
    }
    return e;
}

}  // namespace

LevelPilot::LevelPilot(eng::World& world, Fingers& fingers, Trace& trace)
    : _world(world), _fingers(fingers), _trace(trace) {}

// Looks at both kinds of reward screen and returns the first continue button found on one that
// shows. LevelIsOver takes a non-null result as the level being completed.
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

// Lives in Play's coroutine frame, and the helper coroutines hold it by reference. That works
// because Play awaits each of them to its end before going on.
struct LevelPilot::Run {
    Run(eng::World& world, Fingers& fingers)
        : loop(world.Loop()), finder(world), look(fingers, LookFinger), move(fingers, MoveFinger) {}

    platform::loop::MainLoop& loop;
    platform::ui::UiTestDriver finder;
    LevelOutcome outcome;

    // The level as it was handed over.
    eng::ObjectRef<pl::PlayerController> player;
    std::string scene;
    pl::LevelManager* levelManager = nullptr;
    eng::GameObject* saveMe = nullptr;

    // The HUD's touch controls.
    eng::GameObject* moveStick = nullptr;
    eng::GameObject* reloadButton = nullptr;
    std::optional<ScreenRect> moveRect;
    std::optional<ScreenRect> lookRect;
    std::optional<ScreenRect> fireRect;
    // Used as it stands when the stick object has no OnScreenStick component to read the range
    // from.
    float stickRange = 50.0f;
    DragFinger look;
    DragFinger move;
    glm::vec2 degreesPerPixel{0.0f};

    // Playing.
    double start = 0.0;
    double nextSample = 0.0;
    StateHash hash;
    // Must match whether FireFinger is down: Shoot presses only while it is false and releases
    // only while it is true.
    bool firing = false;
    int fireFrames = 0;
    bool walking = false;
    // This pointer and the two below are only compared, to say each thing once in the trace. They
    // may outlive their objects, so they must not be followed.
    const eng::GameObject* lastTarget = nullptr;
    const eng::GameObject* lastFiredAt = nullptr;
    const eng::GameObject* lastWalkedTo = nullptr;
    int lastAlive = 0;
    double nextSwitch = 0.0;
};

// Built anew by See on each pass, because the player, its parts and the enemies can go away
// between frames.
struct LevelPilot::Frame {
    double now = 0.0;  // game seconds since the pilot started playing
    pl::PlayerController* player = nullptr;
    pl::WeaponManager* weapons = nullptr;
    pl::PlayerHealth* health = nullptr;
    std::vector<Enemy> alive;
    eng::Transform* camera = nullptr;  // looked up after the save-me window is ruled out
};

struct LevelPilot::Target {
    eng::GameObject* object = nullptr;
    float distance = 0.0f;  // metres from the player
    float yawError = 0.0f;  // degrees
    float pitchError = 0.0f;
    bool onTarget = false;
};

namespace {

std::vector<Enemy> LivingEnemies(eng::World& world) {
    std::vector<Enemy> alive;
    for (auto* type : world.FindObjectsOfType<::EnemyType>()) {
        const Enemy enemy = EnemyOf(*type);
        if (enemy.alive) alive.push_back(enemy);
    }
    return alive;
}

// Null when the world has no main camera; callers look it up again when they need it and do not
// keep it across passes.
eng::Transform* MainCamera(eng::World& world) {
    auto* cam = platform::render::Camera::Main(world);
    return cam == nullptr ? nullptr : &cam->GetTransform();
}

}  // namespace

Task<LevelOutcome> LevelPilot::Play(double gameSeconds) {
    Run run(_world, _fingers);
    Task<> control = WaitForControl(run);
    co_await control;
    // Throws when a control is missing, so the steps below can use the three rectangles without
    // testing them.
    FindTouchControls(run);
    SayWhatItSees(run);
    Task<> learning = LearnTheLookArea(run);
    co_await learning;

    // The clock starts after the setup, so waiting and measuring do not use up gameSeconds.
    run.start = run.loop.GameTime();
    // The count dates from before the look area was measured: with 5 enemies then and 4 on the
    // first pass, the first pass records one kill.
    run.lastAlive = run.outcome.enemiesAtStart;
    run.saveMe = run.finder.Find("Windows/SaveMe");
    for (;;) {
        co_await platform::async::NextFrame(run.loop);
        const double now = run.loop.GameTime() - run.start;
        // Tested before Sample, which follows run.levelManager, a plain pointer taken in the
        // level's own scene.
        if (LevelIsOver(run, now, gameSeconds)) break;
        Frame frame = See(run, now);
        Sample(run, frame);
        CountKills(run, frame);
        // A level without this window leaves the pointer null, for which IsShown answers false.
        if (IsShown(run.saveMe)) {
            Task<> offer = TakeTheSaveMeOffer(run);
            co_await offer;
            // The offer can take many frames, so what Frame holds is out of date by now; the next
            // pass gathers it afresh.
            continue;
        }
        frame.camera = MainCamera(_world);
        if (frame.player == nullptr || frame.camera == nullptr || frame.alive.empty()) {
            LiftEveryFinger(run);
            continue;
        }
        // The goal search relies on the test above: it needs a player, a camera and at least one
        // living enemy.
        const Target target = FindTheNextGoal(run, frame);
        Aim(run, target);
        Walk(run, target);
        Shoot(run, target);
        // Reload asks for spare rounds and ChangeWeapon for none, so a given state of the
        // ammunition leads to one tap at most.
        Task<> reload = Reload(run, frame);
        co_await reload;
        Task<> change = ChangeWeapon(run, frame);
        co_await change;
        if (frame.health != nullptr) run.outcome.health = frame.health->health;
    }
    // No finger stays pressed for whatever screen comes next.
    _fingers.LiftAll();
    SayHowItEnded(run);
    co_return run.outcome;
}

// The level is ready once the player has been handed control.
Task<> LevelPilot::WaitForControl(Run& run) {
    const double readyDeadline = run.loop.RealTime() + 60.0;
    pl::PlayerController* player = nullptr;
    while (player == nullptr || player->playerMode != pl::PlayerController::PlayerMode::Active) {
        if (run.loop.RealTime() > readyDeadline)
            throw std::runtime_error("the player was never handed control");
        co_await platform::async::NextFrame(run.loop);
        // Looked up again each frame, since the player may not exist yet. Finding it is not
        // enough: the loop goes on until its mode is Active.
        player = _world.FindObjectOfType<pl::PlayerController>();
    }
    run.player = eng::ObjectRef<pl::PlayerController>(player);
    // LevelIsOver compares the scene on screen with this name to notice that the level was left.
    run.scene = _world.Scenes().ActiveSceneName();
    run.levelManager = _world.FindObjectOfType<pl::LevelManager>();
}

void LevelPilot::FindTouchControls(Run& run) {
    run.moveStick = run.finder.FindByName("MoveStick");
    eng::GameObject* lookArea = run.finder.FindByName("LookArea");
    eng::GameObject* fireButton = run.finder.FindByName("FireButton");
    // The one optional control: without it Reload does nothing, whereas the three tested below are
    // required.
    run.reloadButton = run.finder.FindByName("ReloadButton");
    if (run.moveStick == nullptr || lookArea == nullptr || fireButton == nullptr)
        throw std::runtime_error("the level has no touch controls (MoveStick, LookArea, FireButton)");
    run.moveRect = ScreenRectOf(*run.moveStick);
    run.lookRect = ScreenRectOf(*lookArea);
    run.fireRect = ScreenRectOf(*fireButton);
    if (!run.moveRect || !run.lookRect || !run.fireRect)
        throw std::runtime_error("a touch control has no screen rectangle");
    if (auto* stick = run.moveStick->GetComponent<platform::input::OnScreenStick>())
        run.stickRange = stick->movementRange;
}

void LevelPilot::SayWhatItSees(Run& run) {
    // Also the number Play starts counting kills from, so this is more than a line for the trace.
    run.outcome.enemiesAtStart = static_cast<int>(LivingEnemies(_world).size());
    pl::PlayerController& player = *run.player;
    _trace.Say("sees the level: the player holds " +
               (player.GetComponent<pl::WeaponManager>()
                    ? player.GetComponent<pl::WeaponManager>()->currentWeapon.id
                    : std::string("nothing")) +
               ", " + std::to_string(run.outcome.enemiesAtStart) + " enemies");
    _trace.Say("touch controls: move stick at " + Describe(run.moveRect->Center()) + ", look area at " +
               Describe(run.lookRect->Center()) + ", fire button at " + Describe(run.fireRect->Center()));
}

// Learns how far a drag on the look area turns the view, per axis: a probe drag and a look.
Task<> LevelPilot::LearnTheLookArea(Run& run) {
    run.look.Home(run.lookRect->Center());
    run.move.Home(run.moveRect->Center());
    for (int axis = 0; axis < 2; ++axis) {
        // The finger is up at this point, so this call only lands it at home.
        run.look.By({0.0f, 0.0f});
        co_await platform::async::NextFrame(run.loop);
        run.look.By(axis == 0 ? glm::vec2{12.0f, 0.0f} : glm::vec2{0.0f, 12.0f});  // past the drag threshold
        co_await platform::async::WaitFrames(2, run.loop);
        eng::Transform* cam = MainCamera(_world);
        if (cam == nullptr) throw std::runtime_error("the level has no main camera");
        // Read after the short first drag, so the threshold takes nothing from the pixels that are
        // measured.
        const glm::vec3 before = cam->Forward();
        run.look.By(axis == 0 ? glm::vec2{ProbePixels, 0.0f} : glm::vec2{0.0f, ProbePixels});
        co_await platform::async::WaitFrames(2, run.loop);
        const glm::vec3 after = MainCamera(_world)->Forward();
        const float turned = axis == 0 ? Wrap(Yaw(after) - Yaw(before)) : Pitch(after) - Pitch(before);
        // A turn of 6 degrees over 40 pixels gives 0.15 degrees per pixel. The sign is kept, so a
        // view that turns against the drag gives a negative value and Aim still drags the right
        // way.
        run.degreesPerPixel[axis] = turned / ProbePixels;
        // The finger must be up before the next axis, whose first call is meant to land it.
        run.look.Lift();
        co_await platform::async::NextFrame(run.loop);
    }
    _trace.Say("drags on the look area: " + Readable(run.degreesPerPixel.x) + " degrees of yaw and " +
               Readable(run.degreesPerPixel.y) + " of pitch per pixel");
    // Aim divides by the yaw value without a test, so zero has to be refused here. A zero pitch
    // value is allowed, as Aim tests for it.
    if (run.degreesPerPixel.x == 0.0f)
        throw std::runtime_error("dragging on the look area does not turn the view");
}

// Waiting for the end: the reward screen, another scene, or the time running out.
bool LevelPilot::LevelIsOver(Run& run, double now, double gameSeconds) {
    // Only this way out sets completed; leaving the scene or running out of time keeps it false.
    if (RewardContinueButton(_world) != nullptr) {
        run.outcome.completed = true;
        return true;
    }
    if (_world.Scenes().ActiveSceneName() != run.scene) {
        _trace.Say("is out of the level: " + _world.Scenes().ActiveSceneName() + " is on screen");
        return true;
    }
    if (now > gameSeconds) {
        _trace.Say("gives up: " + std::to_string(static_cast<int>(gameSeconds)) + " s of game time passed");
        return true;
    }
    return false;
}

LevelPilot::Frame LevelPilot::See(Run& run, double now) {
    Frame frame;
    frame.now = now;
    frame.player = run.player.Get();
    // The weapons sit on the player's own object, while the health is searched for among its
    // children too. Either can be null, and the steps that use them test for it.
    frame.weapons = frame.player == nullptr ? nullptr : frame.player->GetComponent<pl::WeaponManager>();
    frame.health =
        frame.player == nullptr ? nullptr : frame.player->GetComponentInChildren<pl::PlayerHealth>();
    frame.alive = LivingEnemies(_world);
    return frame;
}

// The replay's sample: the level as a player would see it, quantised.
void LevelPilot::Sample(Run& run, const Frame& frame) {
    // The small tolerance keeps a sample from slipping a frame when sums of fractions land just
    // below the due time, such as 0.2999999 for 0.3.
    if (frame.now + 1e-6 < run.nextSample) return;
    StateHash& hash = run.hash;
    hash.AddQuantised(frame.now, 0.01);
    if (frame.player != nullptr) {
        const glm::vec3 at = frame.player->GetTransform().Position();
        AddPosition(hash, at);
    }
    pl::WeaponManager* weapons = frame.weapons;
    // A missing health or weapon goes in as -1, which keeps it apart from a real 0.
    hash.Add(frame.health != nullptr ? frame.health->health : -1);
    hash.Add(weapons != nullptr ? weapons->currentWeapon.ammo : -1);
    hash.Add(weapons != nullptr ? weapons->GetCurrentAmmo(weapons->currentWeapon.ammoType) : -1);
    if (run.levelManager != nullptr) {
        hash.Add(static_cast<std::int64_t>(run.levelManager->enemiesDefeatedData.size()));
        hash.Add(run.levelManager->cubes);
    }
    for (auto* type : _world.FindObjectsOfType<::EnemyType>()) {
        const Enemy enemy = EnemyOf(*type);
        if (!enemy.alive) continue;
        const glm::vec3 at = enemy.object->GetTransform().Position();
        AddPosition(hash, at);
        hash.AddQuantised(enemy.health, 0.01);
    }
    ++run.outcome.samples;
    // Advances from the due time and not from now, so late frames do not shift the later samples.
    run.nextSample += SampleSeconds;
}

void LevelPilot::CountKills(Run& run, const Frame& frame) {
    const int alive = static_cast<int>(frame.alive.size());
    // Going from 5 living enemies to 3 adds 2 kills. When new enemies appear the count rises and
    // no kill is added, and later drops are measured from the higher number.
    if (alive < run.lastAlive) {
        run.outcome.kills += run.lastAlive - alive;
        _trace.Say("an enemy is down; " + std::to_string(frame.alive.size()) + " left");
    }
    run.lastAlive = alive;
}

// Fallen: the save-me window offers a second life for an advertisement.
Task<> LevelPilot::TakeTheSaveMeOffer(Run& run) {
    // Lets go of stick, view and trigger first, so that the tap is the only touch on the screen.
    LiftEveryFinger(run);
    auto* watch = run.finder.Find("Windows/SaveMe/Watch");
    // Giving up here is not final: Play comes back in the next frame for as long as the window
    // shows.
    if (watch == nullptr || !IsShown(watch)) co_return;
    const auto rect = ScreenRectOf(*watch);
    // Something may still cover the button, such as another window, and would take the tap in its
    // place.
    if (!rect || !_fingers.Reaches(*watch, rect->Center())) co_return;
    _trace.Say("has fallen; taps the save-me window's watch button at " + Describe(rect->Center()));
    Task<> tap = Tap(rect->Center());
    co_await tap;
    ++run.outcome.revives;
    // The advertisement plays, then the window goes: one tap only.
    const double until = run.loop.RealTime() + 10.0;
    // Waits at most ten seconds of real time. If the window is still up after that, the next pass
    // may tap again.
    while (IsShown(run.saveMe) && run.loop.RealTime() < until)
        co_await platform::async::NextFrame(run.loop);
}

// The nearest living enemy, and how far the aim is off its chest.
LevelPilot::Target LevelPilot::FindTheNextGoal(Run& run, const Frame& frame) {
    Target target;
    double targetHealth = 0.0;
    for (const Enemy& enemy : frame.alive) {
        const float d =
            glm::length(enemy.object->GetTransform().Position() - frame.player->GetTransform().Position());
        // On equal distances the enemy found first stays the target.
        if (target.object == nullptr || d < target.distance) {
            target.object = enemy.object;
            target.distance = d;
            targetHealth = enemy.health;
        }
    }
    // Said once per change of target, not every frame.
    if (target.object != run.lastTarget) {
        const glm::vec3 at = target.object->GetTransform().Position();
        _trace.Say("targets " + target.object->Name() + " at (" + Rounded(at.x) + ", " + Rounded(at.y) +
                   ", " + Rounded(at.z) + "), " + Rounded(target.distance) + " m away, health " +
                   Rounded(static_cast<float>(targetHealth)));
        run.lastTarget = target.object;
    }
    const glm::vec3 eye = frame.camera->Position();
    const glm::vec3 chest = target.object->GetTransform().Position() + glm::vec3{0.0f, AimHeight, 0.0f};
    const glm::vec3 aim = chest - eye;
    const glm::vec3 forward = frame.camera->Forward();
    // The round leaves the muzzle along the body's heading, not along the view: the muzzle sits
    // beside the eye (further still with a pistol, whose view shifts the other way), so a
    // crosshair on the chest sends the round past an enemy's side. Turn until the muzzle's
    // line crosses the chest; the view's pitch still follows the eye.
    target.yawError = Wrap(Yaw(aim) - Yaw(forward));
    // A melee weapon, or one without a fire origin, keeps the error of the view computed above.
    pl::WeaponManager* weapons = frame.weapons;
    if (weapons != nullptr && weapons->weaponFireOrigin &&
        weapons->currentWeapon.ammoType != Corvel::Shared::AmmoType::Melee) {
        const eng::Transform& muzzle = *weapons->weaponFireOrigin;
        target.yawError = Wrap(Yaw(chest - muzzle.Position()) - Yaw(muzzle.Forward()));
    }
    target.pitchError = Pitch(aim) - Pitch(forward);
    // Both limits must hold: 2.9 degrees of yaw with 4 of pitch is on target, 3 degrees of yaw is
    // not.
    target.onTarget = std::abs(target.yawError) < OnTargetYaw && std::abs(target.pitchError) < OnTargetPitch;
    return target;
}

// Look: a drag that closes most of the error this frame.
void LevelPilot::Aim(Run& run, const Target& target) {
    // With 0.15 degrees per pixel, an error of 10 degrees asks for 0.7 * 10 / 0.15, about 47
    // pixels, which turns 7 degrees and leaves 3. An error of 30 would ask for 140 pixels and is
    // cut to 60. Errors up to half a degree are left alone, so the view does not jitter.
    glm::vec2 drag{0.0f};
    if (std::abs(target.yawError) > 0.5f)
        drag.x = std::clamp(0.7f * target.yawError / run.degreesPerPixel.x, -MaxLookStep, MaxLookStep);
    if (run.degreesPerPixel.y != 0.0f && std::abs(target.pitchError) > 0.5f)
        drag.y = std::clamp(0.7f * target.pitchError / run.degreesPerPixel.y, -MaxLookStep, MaxLookStep);
    // With nothing to correct, a finger that is up stays up and one that is down stays where it
    // is, which saves the frame a new landing would cost.
    if (drag != glm::vec2{0.0f} || run.look.Down()) run.look.By(drag);
}

// Walk toward it while it is far and roughly ahead, standing still to shoot (a moving shooter's
// rounds spread).
void LevelPilot::Walk(Run& run, const Target& target) {
    // At 15 m the pilot walks while its aim is off and stops once it is on target; at 25 m it
    // walks on even when on target; within 7 m it stands. An enemy 45 degrees or more to the side
    // is turned to first.
    const bool shouldWalk = target.distance > CloseEnough && std::abs(target.yawError) < 45.0f &&
                            !(target.onTarget && target.distance < FiringRange);
    if (shouldWalk) {
        // Full range upward on the stick, which is straight ahead. The first call only lands the
        // finger; the push follows in the next frame.
        run.move.Hold({0.0f, run.stickRange});
        if (!run.walking && target.object != run.lastWalkedTo)
            _trace.Say("walks toward " + target.object->Name());
        run.lastWalkedTo = target.object;
        run.walking = true;
    } else if (run.move.Down()) {
        run.move.Lift();
        run.walking = false;
    }
}

// Fire while on target; let go now and then, so single-shot weapons fire again.
void LevelPilot::Shoot(Run& run, const Target& target) {
    const glm::vec2 fireAt = run.fireRect->Center();
    if (target.onTarget && !run.firing) {
        if (target.object != run.lastFiredAt)
            _trace.Say("has " + target.object->Name() + " in the crosshair: holds the fire button at " +
                       Describe(fireAt));
        run.lastFiredAt = target.object;
        _fingers.Down(FireFinger, fireAt);
        run.firing = true;
        run.fireFrames = 0;
    } else if (run.firing && (!target.onTarget || ++run.fireFrames > 12)) {
        // Released at once when the aim slips, or on the 13th frame after the press. If the aim
        // still holds, the next pass presses again.
        _fingers.Up(FireFinger, fireAt);
        run.firing = false;
    }
}

// Reload an empty clip while the inventory has rounds.
Task<> LevelPilot::Reload(Run& run, const Frame& frame) {
    pl::WeaponManager* weapons = frame.weapons;
    // Tested each frame, so the tap must not repeat itself: isReloading and a button finger still
    // down both hold it back.
    if (weapons == nullptr || run.reloadButton == nullptr || weapons->currentWeapon.ammo != 0 ||
        weapons->isReloading || weapons->GetCurrentAmmo(weapons->currentWeapon.ammoType) <= 0 ||
        _fingers.IsDown(ButtonFinger))
        co_return;
    const auto rect = ScreenRectOf(*run.reloadButton);
    if (!rect) co_return;
    _trace.Say("the clip is empty: taps the reload button at " + Describe(rect->Center()));
    Task<> tap = Tap(rect->Center());
    co_await tap;
    ++run.outcome.reloads;
}

// Out of rounds for this weapon: the next slot whose weapon has some (a melee weapon last).
Task<> LevelPilot::ChangeWeapon(Run& run, const Frame& frame) {
    pl::WeaponManager* weapons = frame.weapons;
    if (weapons == nullptr || weapons->currentWeapon.ammo != 0 || weapons->isReloading ||
        weapons->currentWeapon.ammoType == Corvel::Shared::AmmoType::Melee ||
        weapons->GetCurrentAmmo(weapons->currentWeapon.ammoType) != 0 || _fingers.IsDown(ButtonFinger) ||
        run.loop.GameTime() < run.nextSwitch)
        co_return;
    // The first pass takes a gun with rounds in its clip or in reserve, the second any melee
    // weapon. With a knife in slot 0, an empty pistol in hand in slot 1 and a loaded rifle in slot
    // 2, slot 2 is chosen; with the rifle empty too, slot 0.
    int slot = -1;
    for (int pass = 0; pass < 2 && slot < 0; ++pass)
        for (int i = 0; i < static_cast<int>(weapons->staticWeapons.size()) && slot < 0; ++i) {
            if (i == weapons->activeSlot || i >= static_cast<int>(weapons->staticWeaponsActive.size()) ||
                !weapons->staticWeaponsActive[i])
                continue;
            const auto& w = weapons->staticWeapons[i];
            const bool melee = w.ammoType == Corvel::Shared::AmmoType::Melee;
            if (pass == 0 ? !melee && (w.ammo > 0 || weapons->GetCurrentAmmo(w.ammoType) > 0) : melee)
                slot = i;
        }
    // When no slot fits, or its button is not found, nothing is tapped. The wait set at the end
    // still applies, so the search is not repeated every frame.
    eng::GameObject* button = slot < 0 ? nullptr : run.finder.FindByName("WeaponSlot" + std::to_string(slot));
    if (const auto rect = button == nullptr ? std::nullopt : ScreenRectOf(*button)) {
        _trace.Say(weapons->currentWeapon.id + " is out of rounds: taps weapon slot " + std::to_string(slot) +
                   " (" + weapons->staticWeapons[slot].id + ") at " + Describe(rect->Center()));
        Task<> tap = Tap(rect->Center());
        co_await tap;
        ++run.outcome.switches;
    }
    run.nextSwitch = run.loop.GameTime() + 2.0;  // the change takes a moment
}

// Every finger off the screen: nothing to fight (or no way to).
void LevelPilot::LiftEveryFinger(Run& run) {
    // The flags are reset along with the fingers, so that Shoot and Walk start afresh once there
    // is a target again. ButtonFinger is left out, since Tap lifts it itself.
    if (run.firing) _fingers.Up(FireFinger, run.fireRect->Center());
    run.firing = false;
    if (run.move.Down()) run.move.Lift();
    run.walking = false;
    if (run.look.Down()) run.look.Lift();
}

// Completes the outcome as well as reporting it: the game time and the hash are filled in here, so
// it must run before Play returns.
void LevelPilot::SayHowItEnded(Run& run) {
    LevelOutcome& outcome = run.outcome;
    outcome.gameSeconds = run.loop.GameTime() - run.start;
    outcome.stateHash = run.hash.Hex();
    _trace.Say(std::string(outcome.completed ? "sees the reward screen" : "the level did not end") +
               " after " + std::to_string(static_cast<int>(outcome.gameSeconds)) + " s of game time: " +
               std::to_string(outcome.kills) + " kills, health " + std::to_string(outcome.health) +
               "; state hash " + outcome.stateHash + " over " + std::to_string(outcome.samples) + " samples");
}

// A button tap: down this frame, up the next.
Task<> LevelPilot::Tap(glm::vec2 at) {
    _fingers.Down(ButtonFinger, at);
    // Touches are queued for the next frame, so the wait lets the UI see the press on its own
    // before the release.
    co_await platform::async::NextFrame(_world.Loop());
    _fingers.Up(ButtonFinger, at);
}

}  // namespace corvel::bot
