#pragma once

// The screen layer of a gameplay scene: the HUD, the level timer and the pause menu.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IShowAmmoAd.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Shared/AmmoType.h"
#include "Shared/InjectionReferences.h"
#include "Shared/RewardedAdStatus.h"
#include "platform/async/RoutineOwner.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Slider;
class Image;
class Text;
}  // namespace platform::ui
namespace platform::render {
class OffScreenIndicator;
}
namespace ZQ::Scripts::Root::CubePickupScripts {
class CubePickupManager;
}

namespace ZQ::Scripts::Root::Player {

class PlayerHealth;
class WeaponManager;
class LevelManager;
class PlayerDamageHelper;
class FirstPersonActions;

// It mirrors the player's health, the weapon manager's six slots and the weapon in hand, the level
// hub's enemy and collectible counts and the cube count through their public events, runs the level
// timer, the pause menu, the crouch button, the score flyer and the no-ammunition pop-up with its
// rewarded refill; its buttons call back into the weapon manager, the character actions, the scene
// loader and the window service.
//
// Clocks. The start sequence (2 s), the level timer (one step a second), the damage direction (1 s)
// and the score flyer run on game time, so they stand still while the pause menu holds the time scale
// at 0; the slot refresh after the weapon set-up waits milliseconds of real time.
//
// Partners missing from the scene are skipped; the weapon manager is looked for once a frame until it
// is there, and nothing is subscribed before. Main loop only.
class InGameHUDManager final : public platform::engine::Behaviour {
public:
    using AmmoType = Corvel::Shared::AmmoType;
    template <typename T>
    using Ref = platform::engine::ObjectRef<T>;
    using Colour = glm::vec4;

    static constexpr int SlotCount = 6;

    // ---- partners, found by type when enabled
    Ref<PlayerHealth> _playerHealth;
    Ref<WeaponManager> _WeaponManager;
    Ref<LevelManager> _levelManager;
    Ref<CubePickupScripts::CubePickupManager> _cubePickupManager;
    Ref<PlayerDamageHelper> damageIndicatorHelper;

    // The widget arrays hold one entry per weapon slot (six), indexed like the weapon manager's static
    // slots.
    // ---- widgets (scene content)
    Ref<platform::ui::Slider> healthBar;
    Ref<platform::ui::Image> healthBarImage;
    std::vector<Colour> healthBarColors;  // [0] low, [1] normal, [2] above 100, [3] invincible
    Ref<platform::ui::Text> healthText;
    std::vector<Ref<platform::ui::Image>> weaponSlotIcon;  // each icon's parent holds the slot's button
    std::vector<Ref<platform::ui::Text>> weaponSlotAmmo;
    std::vector<Ref<platform::ui::Image>> weaponSlotOutline;
    std::vector<Ref<platform::ui::Image>> weaponSlotEmptyIcon;
    std::vector<Colour> weaponSlotOutlineColors;  // [0] ordinary, [1] selected
    Ref<platform::ui::Text> enemiesCounter;
    Ref<platform::ui::Text> scoreCounter;
    Ref<platform::ui::Text> scoreFlyer;
    Ref<platform::ui::Text> cubesCounter;
    Ref<platform::engine::GameObject> ammoPopup;
    Ref<platform::ui::Text> ammoCounterText;
    Ref<platform::ui::Text> levelTimer;
    Ref<platform::ui::Text> pauseTimer;
    Ref<platform::ui::Text> enemiesCounterPause;
    Ref<platform::engine::GameObject> pauseMenu;
    Ref<platform::ui::Text> collectiblesCounter;
    Ref<platform::engine::GameObject> uiZoomButton;
    Ref<platform::engine::GameObject> uiPauseButton;
    Ref<platform::engine::GameObject> crouchButton;
    float scoreFlyerSpeed = 1.5f;          // seconds of flight
    float scoreFlyerInitialScale = 2.0f;   // scale when first shown
    std::vector<Colour> scoreFlyerColors;  // [0] ordinary, [1] head shot

    // ---- events
    platform::engine::Event<> OnPausePopupCloseEvent;
    platform::engine::Event<> OnShowPathToTargetEvent;
    platform::engine::Event<bool> playerCrouchChangeEvent;
    platform::engine::Event<int, glm::vec3, bool> ScoreAddEvent;  // score, position, head shot

    int remainingSeconds = 0;

    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService,
                   Corvel::Domain::Services::Debug::IDebugService& debugService,
                   Corvel::Domain::DataAccess::IIconDataAccess& iconService,
                   Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
                   Corvel::Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
                   Corvel::Domain::UseCases::Ads::IShowAmmoAd& showAmmoAd,
                   Corvel::Domain::Services::WindowService::IWindowService& windowService);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    // ---- buttons and callers
    void PauseGame();
    void ResumeGame();
    void RestartLevel();
    void ReturnHome();
    void OpenSettings();
    void ShowAmmoAds();
    void CloseAmmoPopup();
    void ChangeActiveWeapon(int slot);
    void ShowPathTarget();
    void UpdatePauseButtonInteraction(bool isMoving);
    void SetCrouchButton(bool set);
    void SetWeaponSlotAmmoTextPickup(AmmoType ammoType);
    void UpdateAmmoUIAndReload();
    void AddScore(int scoreToAdd, glm::vec3 position, bool isHeadShot);
    void StartCountUp();
    void StartCountdown();
    void levelTimerInit();
    int GetLevelNumber() const;
    // The whole number after the first five characters of a scene name ("Level12" gives 12); false
    // (and 0) when that part is not one.
    static bool LevelNumberOf(const std::string& sceneName, int& number);
    static AmmoType GetAmmoTypeFromStaticSlotIndex(int index);
    // "{0:00}:{1:00}": whole minutes, then the seconds left over.
    static std::string FormatTime(int seconds);

    // ---- handlers
    void HealthChange(int value);
    void VisualDamageEvent(platform::engine::Transform* attacker);
    void SetInvinsibleBar(bool isInvinsible, int health);
    void WeaponSlotChange(int slot, const std::string& ID, AmmoType ammoType);
    void SetWeaponSlotAmmoText(int slot, AmmoType ammoType);
    void SetWeaponSlotAmmoText(int index);
    void SetVisualActiveSlot(int slot);
    // During the first two seconds after the start an ammunition update neither shows nor hides the
    // no-ammunition pop-up (a no-ammunition event still opens it); afterwards an update hides it when the
    // store holds ammunition again or a melee weapon is in hand, and shows it when the store for the
    // weapon in hand is empty.
    void OpenAmmoPopup(AmmoType ammoType);
    void SetCurrentAmmoText(int weaponAmmo, int poolAmmo, bool updatePoolText, int clipSize);
    void SetCurrentAmmoPickupText(int weaponAmmo, int poolAmmo, bool updatePoolText, int clipSize);
    void InitialWeaponSlotAmmoTextRefresh();
    void EnemyDown();
    void AddCubes(int value);
    void CollectiblePicked(int picked, int total);
    void OnCollectibleMission(bool isMissionActive);
    void OnAmmoAdClosed(Corvel::Shared::RewardedAdStatus status);
    void UpdateCountUp();
    void UpdateCountdown();

    bool CanUpdateAmmoPopup() const { return _canUpdateAmmoPopup; }
    bool ListenersSet() const { return _listening; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<InGameHUDManager>& f);

private:
    void FindPartners();
    void SetListeners();
    void RemoveListeners();
    void AmmoPopupCheck();
    void StopTimer();
    void ShowTimer();
    AmmoType CurrentAmmoType() const;
    void DebugLog(const std::string& line) const;

    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::DataAccess::IIconDataAccess* _iconService = nullptr;
    Corvel::Domain::DataAccess::IInventoryDataAccess* _inventory = nullptr;
    Corvel::Domain::UseCases::SceneLoader::ISceneLoader* _sceneLoader = nullptr;
    Corvel::Domain::UseCases::Ads::IShowAmmoAd* _showAmmoAd = nullptr;
    Corvel::Domain::Services::WindowService::IWindowService* _windowService = nullptr;
    Ref<FirstPersonActions> _characterActions;
    Ref<platform::render::OffScreenIndicator> _offScreenIndicator;

    bool _canUpdateAmmoPopup = false;
    bool _listening = false;
    platform::async::RoutineHandle _listenerSetUp;
    platform::async::RoutineHandle _timer;
    platform::tween::Tween _flyerTween;
    platform::tween::Tween _counterTween;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::InGameHUDManager> {
    using ConfigureArgs = platform::di::Args<
        platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                         Corvel::Shared::InjectionReferences::AudioService>,
        Corvel::Domain::Services::Debug::IDebugService,
        platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess,
                         Corvel::Shared::InjectionReferences::Icon>,
        Corvel::Domain::DataAccess::IInventoryDataAccess, Corvel::Domain::UseCases::SceneLoader::ISceneLoader,
        Corvel::Domain::UseCases::Ads::IShowAmmoAd, Corvel::Domain::Services::WindowService::IWindowService>;
};
