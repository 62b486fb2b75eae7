/*
 * Builds the player at run time and routes input to the parts currently attached. Awake starts
 * RunSetUp, which over several frames puts in the model, the view components, the input instance,
 * the weapon handler and finally the weapon manager. Callbacks for moving, looking, acting and
 * weapon choice test their target pointer when they fire, so a camera switch can swap the view
 * components while the same input instance stays bound. The characterType field decides which
 * components are added, so it must be set before SetCharacterType runs.
 */
#include "Root/Player/Character/PlayerController.h"

#include <cmath>
#include <string>

#include "Root/Player/Camera/FirstPersonCamera.h"
#include "Root/Player/Camera/ThirdPersonCamera.h"
#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Movement/FirstPersonActions.h"
#include "Root/Player/Movement/FirstPersonMovement.h"
#include "Root/Player/Movement/PlayerInput.h"
#include "Root/Player/Movement/ThirdPersonActions.h"
#include "Root/Player/Movement/ThirdPersonMovement.h"
#include "Root/Player/Weapons/FirstPersonWeaponController.h"
#include "Root/Player/Weapons/ThirdPersonWeaponController.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/tween/Tween.h"

namespace ZQ::Scripts::Root::Player {

namespace {

// std::fmod keeps the sign of its first argument, so a negative remainder gets one more turn: -30
// stays -30 and becomes 330, while 725 becomes 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}

glm::vec3 Wrap360(const glm::vec3& v) {
    return {Wrap360(v.x), Wrap360(v.y), Wrap360(v.z)};
}

const char* CharacterTypeName(PlayerController::CharacterType type) {
    switch (type) {
        case PlayerController::CharacterType::FirstPerson:
            return "FirstPerson";
        case PlayerController::CharacterType::ThirdPerson:
            return "ThirdPerson";
        case PlayerController::CharacterType::TopDown:
            return "TopDown";
    }
    // Reached only by a value outside the enum, which a cast from int could produce.
    return "";
}

}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

// Only the addresses are kept, so the services must outlive this component. The accessors return
// null until this has run.
void PlayerController::Configure(Corvel::Domain::Services::Debug::IDebugService& debugService,
                                 Corvel::Domain::DataAccess::ILocalDataAccess& localDataAccess,
                                 Corvel::Domain::UseCases::Analytics::IAnalyticsService& analytics,
                                 Corvel::Domain::Services::WindowService::IHideView& loadingView,
                                 Corvel::Domain::DataAccess::ILevelDataAccess& levelData) {
    _debugService = &debugService;
    _localDataAccess = &localDataAccess;
    analyticsService = &analytics;
    hideView = &loadingView;
    levelDataSessionAccess = &levelData;
}

void PlayerController::Awake() {
    // Taken before set-up starts, because FixPlayerPosition later uses it as the rotation to
    // return to.
    initialRotation = GetTransform().Rotation();
    playerMode = PlayerMode::OnWait;
    Initialize();
}

void PlayerController::Update() {
    auto& keyboard = GetWorld().Module<platform::input::InputSystem>().GetKeyboard();
    // Re-runs the whole set-up with the second entry of the character list (index 1), without the
    // rotation fix.
    if (keyboard.Key(platform::input::Key::X).WasPressedThisFrame()) Initialize(1);
}

void PlayerController::OnDisable() {
    // The input instance is absent until set-up reaches SetPlayerInput, and again while a re-run
    // waits to replace it.
    if (playerInput) playerInput->Player().Disable();
}

// The first build uses entry 0 and asks for the rotation fix; the overload with an index leaves
// the rotation alone.
void PlayerController::Initialize() {
    StartRoutine([this]() { return RunSetUp(0, true); });
}

void PlayerController::Initialize(int characterIndex) {
    StartRoutine([this, characterIndex]() { return RunSetUp(characterIndex, false); });
}

// Runs the set-up steps in a fixed order with frame waits between them. The model comes first
// because SetCharacterModel also removes the view components, so adding those earlier would lose
// them again. Weapon parts come last, once the view and the input exist.
platform::async::Task<> PlayerController::RunSetUp(int characterIndex, bool withRotationFix) {
    // Starts a routine of its own, so the steps below don't wait for the rotation fix to finish.
    if (withRotationFix) SetPlayerRotation();
    SetCharacterModel(characterIndex);
    co_await platform::async::NextFrame();
    GetActiveModes();
    co_await platform::async::NextFrame();
    SetCharacterType(true);
    co_await platform::async::NextFrame();
    // A re-run must not leave the previous instance bound: every action would fire twice.
    if (playerInput) {
        playerInput->Disable();
        playerInput.reset();
    }
    // The delay is in milliseconds, so input stays unbound for about a second. Meanwhile
    // playerInput is null, and enabling or disabling the player actions does nothing.
    co_await platform::async::Delay(1000);
    SetPlayerInput();
    co_await platform::async::NextFrame();
    SetWeaponHandler();
    co_await platform::async::NextFrame();
    // On the first run weaponManager is empty up to here, so weapon input that arrives earlier is
    // dropped by the checks in the callbacks.
    SetWeaponManager();
}

void PlayerController::SetPlayerRotation() {
    StartRoutine([this]() { return FixPlayerPosition(); });
}

// Despite its name it moves no position: it eases the shared JoystickRight::rotX from the current
// yaw to the yaw saved in Awake, over 0.1 s.
platform::async::Task<> PlayerController::FixPlayerPosition() {
    co_await platform::async::WaitForSeconds(0.1f);
    // Tested after the wait, so a value set during the first 0.1 s still counts.
    if (!customInitialRotation) co_return;
    if (_debugService != nullptr)
        _debugService->Log("Joystick inital values:  " + std::to_string(JoystickRight::rotX) + "," +
                           std::to_string(JoystickRight::rotY));
    // Both ends are brought onto the same 0 to 360 scale before the tween; a saved yaw of -90, for
    // example, becomes a target of 270.
    const glm::vec3 from = Wrap360(GetTransform().EulerAngles());
    const glm::vec3 to = Wrap360(platform::engine::QuatToEuler(initialRotation));
    // The tween runs on the world's loop and can outlast this component, so its callback holds a
    // reference it can test instead of a bare this.
    platform::engine::ObjectRef<PlayerController> self(this);
    platform::tween::To<glm::vec3>(GetWorld().Loop(), from, to, 0.1f, [self](const glm::vec3& v) {
        if (!self) return;
        // Only the y angle, the yaw, is used; the x and z parts of the tween are ignored.
        JoystickRight::rotX = v.y;
        if (self->_debugService != nullptr) {
            const glm::vec3 e = self->GetTransform().EulerAngles();
            self->_debugService->Log("Fixed player rotation (" + std::to_string(e.x) + ", " +
                                     std::to_string(e.y) + ", " + std::to_string(e.z) + ")");
        }
    });
}

// Destroys the components of the current view and clears the interface pointers in the same step.
// Those are plain pointers that can't tell when their object is gone, so leaving them set would
// let the next input callback call into a destroyed component.
void PlayerController::RemoveCharacterType() {
    for (auto& ref : _viewComponents)
        if (ref) Destroy(*ref);
    _viewComponents.clear();
    movement = nullptr;
    lookCamera = nullptr;
    actions = nullptr;
}

// Swaps the visible model under the player and points characterAnimator and ikRig at the new one.
// The view components go as well, so SetCharacterType has to follow, as it does in RunSetUp.
void PlayerController::SetCharacterModel(int index) {
    RemoveCharacterType();
    if (auto* previous = GetComponentInChildren<platform::animation::Animator>(true))
        if (&previous->GetGameObject() != &GetGameObject()) Destroy(previous->GetGameObject());
    // The at() call throws std::out_of_range for an index past the end, and a negative index
    // becomes a huge one after the cast and throws too. The list therefore needs an entry 0, and
    // an entry 1 for the X key.
    const Character& entry = _charactersList.Characters.at(static_cast<std::size_t>(index));
    platform::engine::GameObject& model = GetWorld().Instantiate(entry.character, &GetTransform());
    model.GetTransform().SetLocalPosition(entry.positionOffset);
    // The glm constructor takes w first, so this is the identity rotation.
    model.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    characterAnimator = model.GetComponentInChildren<platform::animation::Animator>(true);
    ikRig = model.GetComponentInChildren<Rig>(true);
}

// Copies the authored flags into an array indexed by the numeric value of CharacterType, which
// lets GetNextAvailableMode look a mode up by number. The copy is made during set-up only, so
// later changes to cameraActiveModes count from the next set-up.
void PlayerController::GetActiveModes() {
    activeModes[0] = cameraActiveModes.FirstPerson;
    activeModes[1] = cameraActiveModes.ThirdPerson;
    activeModes[2] = cameraActiveModes.TopDown;
}

// Each new component is kept twice: as an interface pointer for the input callbacks, and as a
// component reference in _viewComponents so that RemoveCharacterType can destroy it.
void PlayerController::SetCharacterType(bool removeFirst) {
    if (removeFirst) RemoveCharacterType();
    auto& go = GetGameObject();
    if (characterType == CharacterType::FirstPerson) {
        auto& m = go.AddComponent<FirstPersonMovement>();
        auto& c = go.AddComponent<FirstPersonCamera>();
        auto& a = go.AddComponent<FirstPersonActions>();
        movement = &m;
        lookCamera = &c;
        actions = &a;
        _viewComponents = {&m, &c, &a};
    } else if (characterType == CharacterType::ThirdPerson) {
        auto& m = go.AddComponent<ThirdPersonMovement>();
        auto& c = go.AddComponent<ThirdPersonCamera>();
        auto& a = go.AddComponent<ThirdPersonActions>();
        movement = &m;
        lookCamera = &c;
        actions = &a;
        _viewComponents = {&m, &c, &a};
    }
}

void PlayerController::EnablePlayerActions() {
    if (playerInput) playerInput->Player().Enable();
}

void PlayerController::DisablePlayerActions() {
    if (playerInput) playerInput->Player().Disable();
}

// Creates a new input instance and binds every handler to it, so an earlier instance must be
// disabled first, as RunSetUp does. The handlers capture this and read the target pointers when
// they fire, so they needn't be bound again after a camera switch.
void PlayerController::SetPlayerInput() {
    playerInput = std::make_unique<PlayerInput>(GetWorld());
    PlayerInput::PlayerActions p = playerInput->Player();
    p.Enable();
    using Ctx = platform::input::InputCallbackContext;
    p.Move().performed.Add(
        [this](const Ctx& c) {
            if (movement) movement->OnMoveChange(c.ReadValue<glm::vec2>());
        },
        this);
    // Letting go arrives as canceled and is passed on as a zero vector: after a last value of (0,
    // 1), movement is told (0, 0). Look does the same below.
    p.Move().canceled.Add(
        [this](const Ctx&) {
            if (movement) movement->OnMoveChange(glm::vec2(0.0f));
        },
        this);
    // Only the press is forwarded; no handler here sends OnRun(false), and the same holds for
    // OnCrouch.
    p.Run().performed.Add(
        [this](const Ctx&) {
            if (movement) movement->OnRun(true);
        },
        this);
    p.Look().performed.Add(
        [this](const Ctx& c) {
            if (lookCamera) lookCamera->OnLook(c.ReadValue<glm::vec2>());
        },
        this);
    p.Look().canceled.Add(
        [this](const Ctx&) {
            if (lookCamera) lookCamera->OnLook(glm::vec2(0.0f));
        },
        this);
    p.Aim().performed.Add(
        [this](const Ctx&) {
            if (actions) actions->Aim();
        },
        this);
    p.Fire().performed.Add(
        [this](const Ctx&) {
            if (actions) actions->Attack(true);
        },
        this);
    // Press and release share one method, told apart by the flag, so a held trigger ends only when
    // this second call arrives. Reload is paired in the same way.
    p.Fire().canceled.Add(
        [this](const Ctx&) {
            if (actions) actions->Attack(false);
        },
        this);
    p.Reload().performed.Add(
        [this](const Ctx&) {
            if (actions) actions->Reload(true);
        },
        this);
    p.Reload().canceled.Add(
        [this](const Ctx&) {
            if (actions) actions->Reload(false);
        },
        this);
    p.Jump().performed.Add(
        [this](const Ctx&) {
            if (movement) movement->OnJump();
        },
        this);
    p.Crouch().performed.Add(
        [this](const Ctx&) {
            if (movement) movement->OnCrouch(true);
        },
        this);
    p.CameraMode().performed.Add([this](const Ctx&) { SwitchCameraMode(); }, this);
    p.WeaponCycle().performed.Add(
        [this](const Ctx& c) {
            if (weaponManager) weaponManager->SetCycleWeapons(c.ReadValue<glm::vec2>());
        },
        this);
    // The flag gives the direction: true for left, false for right.
    p.WeaponCycleMobileLeft().performed.Add(
        [this](const Ctx&) {
            if (weaponManager) weaponManager->SetCycleWeaponsMobile(true);
        },
        this);
    p.WeaponCycleMobileRight().performed.Add(
        [this](const Ctx&) {
            if (weaponManager) weaponManager->SetCycleWeaponsMobile(false);
        },
        this);
    for (int slot = 0; slot < 6; ++slot)
        p.WeaponSlot(slot).performed.Add(
            [this, slot](const Ctx&) {
                if (weaponManager) weaponManager->SetWeaponSlot(slot);
            },
            this);
}

// Replaces the weapon handler to suit the current characterType. Both the reference and the plain
// pointer are cleared before a new handler is added, so neither is left pointing at the destroyed
// one.
void PlayerController::SetWeaponHandler() {
    if (_weaponHandlerComponent) Destroy(*_weaponHandlerComponent);
    _weaponHandlerComponent = nullptr;
    weaponHandler = nullptr;
    if (characterType == CharacterType::FirstPerson) {
        auto& h = GetGameObject().AddComponent<FirstPersonWeaponController>();
        weaponHandler = &h;
        _weaponHandlerComponent = &h;
    } else if (characterType == CharacterType::ThirdPerson) {
        auto& h = GetGameObject().AddComponent<ThirdPersonWeaponController>();
        weaponHandler = &h;
        _weaponHandlerComponent = &h;
    }
}

void PlayerController::SetWeaponManager() {
    // Looks on the player's own object, so the manager must be attached there.
    weaponManager = GetComponent<WeaponManager>();
}

void PlayerController::FireChange(bool isFiring, bool meleeAttackFinished) {
    if (playerMode == PlayerMode::Active) fireChangeEvent.Raise(isFiring, meleeAttackFinished);
}

// Turns the rig off (weight 0) while reloading and back on (weight 1) afterwards, before listeners
// hear of the change. The rig is looked up again if the reference is empty, for instance after its
// model was destroyed.
void PlayerController::ReloadChange(bool isReloading) {
    if (!ikRig) ikRig = GetComponentInChildren<Rig>(true);
    if (ikRig) ikRig->weight = isReloading ? 0.0f : 1.0f;
    reloadChangeEvent.Raise(isReloading);
}

// Looks for an enabled mode after the current one and falls back to FirstPerson. From FirstPerson
// (0) the loop tests candidate 1 alone, as the bound is 2; from ThirdPerson (1) it would start at
// 2, so it doesn't run and the result is FirstPerson.
PlayerController::CharacterType PlayerController::GetNextAvailableMode(CharacterType current) const {
    constexpr int n = 3;
    for (int candidate = static_cast<int>(current) + 1; candidate < n - 1; ++candidate)
        if (activeModes[static_cast<std::size_t>(candidate)]) return static_cast<CharacterType>(candidate);
    return CharacterType::FirstPerson;
}

// Picks the next mode and rebuilds the view components, even when the mode comes out unchanged:
// with only FirstPerson enabled, a press removes its three components and adds new ones.
void PlayerController::SwitchCameraMode() {
    constexpr int n = 3;
    characterType = static_cast<int>(characterType) < n - 1 ? GetNextAvailableMode(characterType)
                                                            : CharacterType::FirstPerson;
    SetCharacterType(true);
}

// Takes the requested mode as given, without consulting activeModes.
void PlayerController::SwitchCameraMode(CharacterType type) {
    if (_debugService != nullptr)
        _debugService->Log(std::string("Switching Camera...to ") + CharacterTypeName(type));
    characterType = type;
    SetCharacterType(true);
}

// Lists the members exposed as component fields. Run-time state such as playerMode and
// initialRotation is left out, as Awake sets both.
void PlayerController::DescribeFields(platform::engine::ComponentTypeBuilder<PlayerController>& f) {
    f.Field("characterType", &PlayerController::characterType)
        .Field("_charactersList", &PlayerController::_charactersList)
        .Field("cameraActiveModes", &PlayerController::cameraActiveModes)
        .Field("cameraMode", &PlayerController::cameraMode)
        .Field("customInitialRotation", &PlayerController::customInitialRotation);
}

}  // namespace ZQ::Scripts::Root::Player

namespace platform::engine {

// Describes one entry of the character list. The three codecs here let _charactersList and
// cameraActiveModes be handled as nested records, so a member added to one of these structs needs
// a line here to be included.
void FieldCodec<ZQ::Scripts::Root::Player::Character>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::Character>& f) {
    using R = ZQ::Scripts::Root::Player::Character;
    f.Field("character", &R::character).Field("positionOffset", &R::positionOffset);
}

void FieldCodec<ZQ::Scripts::Root::Player::CharactersList>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::CharactersList>& f) {
    using R = ZQ::Scripts::Root::Player::CharactersList;
    f.Field("Characters", &R::Characters);
}

void FieldCodec<ZQ::Scripts::Root::Player::CameraActiveModes>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::CameraActiveModes>& f) {
    using R = ZQ::Scripts::Root::Player::CameraActiveModes;
    f.Field("FirstPerson", &R::FirstPerson)
        .Field("ThirdPerson", &R::ThirdPerson)
        .Field("TopDown", &R::TopDown);
}

}  // namespace platform::engine
