#pragma once

// The root component of the player in a level scene.

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Root/BossSystem/IPlayerActionSwitch.h"
#include "Root/Player/Core/CharacterInterfaces.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::animation {
class Animator;
}

namespace ZQ::Scripts::Root::Player {

class WeaponManager;
class Rig;
class PlayerInput;

struct Character {
    platform::engine::ObjectTemplate character;
    glm::vec3 positionOffset{0.0f};
};

struct CharactersList {
    std::vector<Character> Characters;
};

struct CameraActiveModes {
    bool FirstPerson = true;
    bool ThirdPerson = false;
    bool TopDown = false;
};

// It owns the player mode and the player's public events, the contract between the input side and
// the weapon side.
class PlayerController final : public platform::engine::Behaviour,
                               public BossFight::BossSystem::IPlayerActionSwitch {
public:
    enum class CharacterType : int { FirstPerson = 0, ThirdPerson = 1, TopDown = 2 };
    enum class PlayerMode : int { Active = 0, OnWait = 1 };
    enum class ThirdPersonCameraMode : int { FreeLook = 0, Fixed = 1 };

    // `OnWait` from creation; `Active` once the weapon set-up (or the intro camera) hands the player
    // control. While `OnWait`, FireChange drops fire input.
    PlayerMode playerMode = PlayerMode::OnWait;
    CharacterType characterType = CharacterType::FirstPerson;
    CharactersList _charactersList;
    platform::engine::ObjectRef<WeaponManager> weaponManager;
    CameraActiveModes cameraActiveModes;
    platform::engine::ObjectRef<platform::animation::Animator> characterAnimator;
    ThirdPersonCameraMode cameraMode = ThirdPersonCameraMode::FreeLook;
    platform::engine::ObjectRef<Rig> ikRig;
    bool customInitialRotation = false;
    glm::quat initialRotation{1, 0, 0, 0};
    std::array<bool, 3> activeModes{};

    platform::engine::Event<bool, bool> aimAssistEvent;   // (onRange, onTarget)
    platform::engine::Event<bool, bool> aimChangeEvent;   // (isAiming, haveScope)
    platform::engine::Event<bool, bool> fireChangeEvent;  // (isFiring, meleeAttackFinished)
    platform::engine::Event<> fireMuzzleEvent;
    platform::engine::Event<bool> onMoveEvent;
    platform::engine::Event<bool> reloadChangeEvent;

    ICharacterActions* actions = nullptr;
    ICharacterCamera* lookCamera = nullptr;
    ICharacterMovement* movement = nullptr;
    IWeaponHandler* weaponHandler = nullptr;

    PlayerController();
    ~PlayerController() override;

    void Configure(Corvel::Domain::Services::Debug::IDebugService& debugService,
                   Corvel::Domain::DataAccess::ILocalDataAccess& localDataAccess,
                   Corvel::Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                   Corvel::Domain::Services::WindowService::IHideView& hideView,
                   Corvel::Domain::DataAccess::ILevelDataAccess& levelDataSessionAccess);

    // Assembles the playable character (model, the view's movement / camera / actions / weapon-handler
    // components, the "Player" input instance, the weapon manager) over several frames.
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    PlayerInput* GetPlayerInput() const { return playerInput.get(); }

    // The "Player" action map on and off (a boss cut scene holds the player still). Before the
    // map exists there is nothing to switch.
    void EnablePlayerActions() override;
    void DisablePlayerActions() override;

    void AimChange(bool isAiming, bool weaponHaveScope) { aimChangeEvent.Raise(isAiming, weaponHaveScope); }
    // Raises fireChangeEvent only while Active.
    void FireChange(bool isFiring, bool meleeAttackFinished);
    void ReloadChange(bool isReloading);
    void SwitchCameraMode();
    void SwitchCameraMode(CharacterType type);
    void Initialize();
    void Initialize(int characterIndex);

    // The services the components added at run time take from here.
    Corvel::Domain::Services::Debug::IDebugService* DebugService() const { return _debugService; }
    Corvel::Domain::DataAccess::ILocalDataAccess* LocalDataAccess() const { return _localDataAccess; }
    Corvel::Domain::UseCases::Analytics::IAnalyticsService* AnalyticsService() const {
        return analyticsService;
    }
    Corvel::Domain::Services::WindowService::IHideView* HideView() const { return hideView; }
    Corvel::Domain::DataAccess::ILevelDataAccess* LevelDataSessionAccess() const {
        return levelDataSessionAccess;
    }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlayerController>& f);

private:
    platform::async::Task<> RunSetUp(int characterIndex, bool withRotationFix);
    void SetPlayerRotation();
    platform::async::Task<> FixPlayerPosition();
    void SetCharacterModel(int index);
    void GetActiveModes();
    void SetCharacterType(bool removeFirst);
    void RemoveCharacterType();
    void SetPlayerInput();
    void SetWeaponHandler();
    void SetWeaponManager();
    CharacterType GetNextAvailableMode(CharacterType current) const;

    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::DataAccess::ILocalDataAccess* _localDataAccess = nullptr;
    Corvel::Domain::UseCases::Analytics::IAnalyticsService* analyticsService = nullptr;
    Corvel::Domain::Services::WindowService::IHideView* hideView = nullptr;
    Corvel::Domain::DataAccess::ILevelDataAccess* levelDataSessionAccess = nullptr;
    std::unique_ptr<PlayerInput> playerInput;
    std::vector<platform::engine::ObjectRef<platform::engine::Component>> _viewComponents;
    platform::engine::ObjectRef<platform::engine::Component> _weaponHandlerComponent;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::PlayerController> {
    using ConfigureArgs =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::DataAccess::ILocalDataAccess,
                           Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                           platform::di::Id<Corvel::Domain::Services::WindowService::IHideView,
                                            Corvel::Shared::InjectionReferences::InteractiveLoading>,
                           platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                            Corvel::Shared::InjectionReferences::LevelDataService>>;
};

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::Character> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::Character>& f);
};

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::CharactersList> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::CharactersList>& f);
};

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::CameraActiveModes> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::CameraActiveModes>& f);
};

}  // namespace platform::engine
