/*
 * Keeps the in-game display in step with the player, the weapons, the level hub and the cube
 * pickups. Enabling looks these partners up, waits until there is a weapon manager and then
 * subscribes; from there their events write the bars, slots and counters. Start runs beside this
 * and begins the level timer, whose routine counts in remainingSeconds and copies the value to the
 * hub. The pause menu and the ammunition pop-up also change the cursor, and pausing changes the
 * time scale. Partners are checked before each use, so a missing one leaves its part of the
 * display unchanged.
 */
#include "Root/Player/Hud/InGameHUDManager.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "InterfacesAdapters/ExitLevel/ExitLevelPresenter.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "Root/CubePickupScripts/CubePickupManager.h"
#include "Root/Player/Character/PlayerDamageHelper.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Movement/FirstPersonActions.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Shared/EnumTraits.h"
#include "Shared/Exceptions.h"
#include "Shared/GlobalState.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/MainLoop.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ZQ::Scripts::Root::Player {

namespace {

using platform::engine::GameObject;

// Switches the object that carries the component; an empty reference is ignored. For a reference
// to a GameObject the plain overload below is chosen over this template, which would not fit, as
// it asks the target for its GetGameObject.
template <typename T>
void SetActive(const platform::engine::ObjectRef<T>& ref, bool active) {
    if (T* c = ref.Get()) c->GetGameObject().SetActive(active);
}

void SetActive(const platform::engine::ObjectRef<GameObject>& ref, bool active) {
    if (GameObject* go = ref.Get()) go->SetActive(active);
}

// An empty reference counts as not shown, so Escape still pauses the game in a scene without a
// pause menu.
bool IsShown(const platform::engine::ObjectRef<GameObject>& ref) {
    return ref && ref->ActiveSelf();
}

void SetText(const platform::engine::ObjectRef<platform::ui::Text>& ref, std::string text) {
    if (auto* t = ref.Get()) t->SetText(std::move(text));
}

template <typename T>
T* At(const std::vector<platform::engine::ObjectRef<T>>& list, int index) {
    // The sign is tested before the cast, because -1 as an unsigned index would be huge. Null
    // means either an index outside the list or an entry with nothing assigned, so callers need
    // one check for both.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

std::string AmmoName(Corvel::Shared::AmmoType type) {
    return Corvel::Shared::EnumToText(type);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string StatusName(Corvel::Shared::RewardedAdStatus status) {
    switch (status) {
        case Corvel::Shared::RewardedAdStatus::Ok:
            return "Ok";
        case Corvel::Shared::RewardedAdStatus::Cancel:
            return "Cancel";
        case Corvel::Shared::RewardedAdStatus::Error:
            return "Error";
    }
    // Reached only by a value outside the three named ones, which is then logged as its number.
    return std::to_string(static_cast<int>(status));
}

// Halves go to the even neighbour, as the counter's rounding does.
int RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which by default gives 2 for 2.5 and 4 for 3.5.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Stores plain pointers, so the services must outlive the HUD. The methods test each pointer
// before use, so the HUD also works before this call, with the log, icons, sounds, windows and
// advertisements left out.
void InGameHUDManager::Configure(Corvel::Domain::Services::Audio::IAudioService& audioService,
                                 Corvel::Domain::Services::Debug::IDebugService& debugService,
                                 Corvel::Domain::DataAccess::IIconDataAccess& iconService,
                                 Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
                                 Corvel::Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
                                 Corvel::Domain::UseCases::Ads::IShowAmmoAd& showAmmoAd,
                                 Corvel::Domain::Services::WindowService::IWindowService& windowService) {
    _audioService = &audioService;
    _debugService = &debugService;
    _iconService = &iconService;
    _inventory = &inventory;
    _sceneLoader = &sceneLoader;
    _showAmmoAd = &showAmmoAd;
    _windowService = &windowService;
}

void InGameHUDManager::DebugLog(const std::string& line) const {
    if (_debugService != nullptr) _debugService->Log(line);
}

// Partners are taken whether or not they have woken yet: in a scene that wakes the HUD first, the
// weapon manager announces its slots in its first frame, before a later look-up would find it.
void InGameHUDManager::FindPartners() {
    // Each partner is looked up only while its reference is empty, so calling this once a frame
    // keeps what was already found.
    if (!_playerHealth) _playerHealth = Ref<PlayerHealth>(FindObjectOfType<PlayerHealth>(true));
    if (!_WeaponManager) _WeaponManager = Ref<WeaponManager>(FindObjectOfType<WeaponManager>(true));
    if (!_levelManager) _levelManager = Ref<LevelManager>(FindObjectOfType<LevelManager>(true));
    if (!_cubePickupManager)
        _cubePickupManager = Ref<CubePickupScripts::CubePickupManager>(
            FindObjectOfType<CubePickupScripts::CubePickupManager>(true));
    if (!_characterActions)
        _characterActions = Ref<FirstPersonActions>(FindObjectOfType<FirstPersonActions>(true));
    if (!_offScreenIndicator)
        _offScreenIndicator = Ref<platform::render::OffScreenIndicator>(
            FindObjectOfType<platform::render::OffScreenIndicator>(true));
    if (!damageIndicatorHelper)
        damageIndicatorHelper = Ref<PlayerDamageHelper>(FindObjectOfType<PlayerDamageHelper>(true));
}

void InGameHUDManager::OnEnable() {
    FindPartners();
    // The player may be created after the HUD: the weapon manager is looked for once a frame.
    _listenerSetUp = StartRoutine([this]() -> platform::async::Task<> {
        // Only the weapon manager is waited for. With one already present the loop is skipped and
        // the listeners are added without waiting a frame.
        while (!_WeaponManager) {
            co_await platform::async::NextFrame();
            FindPartners();
        }
        SetListeners();
    });
    // The counter's text is also where the running score is kept: AddScore reads it back as a
    // number, so it has to start as one.
    SetText(scoreCounter, "0");
    SetActive(scoreCounter, false);
    SetActive(scoreFlyer, false);
    SetText(collectiblesCounter, "Collectibles: 0/0");
}

void InGameHUDManager::OnDisable() {
    // Comes before the listeners are removed: a routine is not ended by disabling, and one still
    // waiting would subscribe a disabled HUD.
    if (_listenerSetUp.Valid()) StopRoutine(_listenerSetUp);
    RemoveListeners();
}

// The flyer's tweens run on the loop, not on this object: they must not outlive it.
void InGameHUDManager::OnDestroy() {
    _flyerTween.Kill();
    _counterTween.Kill();
}

void InGameHUDManager::SetListeners() {
    // Subscribing twice would run each handler twice, and AddCubes would then count every pickup
    // double.
    if (_listening) return;
    if (auto* health = _playerHealth.Get()) {
        health->PlayerHealthChangeEvent.Add(this, &InGameHUDManager::HealthChange);
        health->PlayerDamageIndicatorEvent.Add(this, &InGameHUDManager::VisualDamageEvent);
        health->PlayerInvinsibleEvent.Add(this, &InGameHUDManager::SetInvinsibleBar);
    }
    if (auto* wm = _WeaponManager.Get()) {
        wm->WeaponSlotChangeEvent.Add(this, &InGameHUDManager::WeaponSlotChange);
        // The cast picks the overload taking a slot and an ammunition type; the other one takes
        // only an index, and the name alone would be ambiguous.
        wm->ammoChangeEvent.Add(this, static_cast<void (InGameHUDManager::*)(int, AmmoType)>(
                                          &InGameHUDManager::SetWeaponSlotAmmoText));
        wm->noAmmoEvent.Add(this, &InGameHUDManager::OpenAmmoPopup);
        wm->currentAmmoEvent.Add(this, &InGameHUDManager::SetCurrentAmmoText);
        wm->currentAmmoPickupEvent.Add(this, &InGameHUDManager::SetCurrentAmmoPickupText);
        wm->weaponSetupFinishedEvent.Add(this, &InGameHUDManager::InitialWeaponSlotAmmoTextRefresh);
    }
    if (auto* hub = _levelManager.Get()) hub->enemyDownEvent.Add(this, &InGameHUDManager::EnemyDown);
    if (auto* cubes = _cubePickupManager.Get())
        cubes->CubesCollectEvent.Add(this, &InGameHUDManager::AddCubes);
    if (auto* hub = _levelManager.Get()) {
        hub->OnCollectiblePickedEvent.Add(this, &InGameHUDManager::CollectiblePicked);
        hub->OnCollectibleMissionEvent.Add(this, &InGameHUDManager::OnCollectibleMission);
    }
    ScoreAddEvent.Add(this, &InGameHUDManager::AddScore);
    _listening = true;
}

void InGameHUDManager::RemoveListeners() {
    // Nothing was added when the HUD is disabled before the weapon manager turned up, so there is
    // nothing to take back. Otherwise this mirrors SetListeners, and a partner that is gone by now
    // is skipped.
    if (!_listening) return;
    if (auto* health = _playerHealth.Get()) {
        health->PlayerHealthChangeEvent.RemoveAll(this);
        health->PlayerDamageIndicatorEvent.RemoveAll(this);
        health->PlayerInvinsibleEvent.RemoveAll(this);
    }
    if (auto* wm = _WeaponManager.Get()) {
        wm->WeaponSlotChangeEvent.RemoveAll(this);
        wm->ammoChangeEvent.RemoveAll(this);
        wm->noAmmoEvent.RemoveAll(this);
        wm->currentAmmoEvent.RemoveAll(this);
        wm->currentAmmoPickupEvent.RemoveAll(this);
        wm->weaponSetupFinishedEvent.RemoveAll(this);
    }
    if (auto* hub = _levelManager.Get()) {
        hub->enemyDownEvent.RemoveAll(this);
        hub->OnCollectiblePickedEvent.RemoveAll(this);
        hub->OnCollectibleMissionEvent.RemoveAll(this);
    }
    if (auto* cubes = _cubePickupManager.Get()) cubes->CubesCollectEvent.RemoveAll(this);
    ScoreAddEvent.Remove(this, &InGameHUDManager::AddScore);
    _listening = false;
}

// The counters and the level timer begin one second of game time after the start. The automatic
// ammunition pop-up is released a second later.
void InGameHUDManager::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        SetActive(ammoPopup, false);
        co_await platform::async::WaitForSeconds(1.0f);
        EnemyDown();
        levelTimerInit();
        SetCrouchButton(false);
        co_await platform::async::WaitForSeconds(1.0f);
        // Until this is set AmmoPopupCheck returns at once, so ammunition events during the set-up
        // cannot open the pop-up. OpenAmmoPopup does not look at the flag.
        _canUpdateAmmoPopup = true;
    });
}

void InGameHUDManager::Update() {
    auto& keyboard = GetWorld().Module<platform::input::InputSystem>().GetKeyboard();
    // Escape only opens the menu: while it is shown the key does nothing here, and ResumeGame
    // closes it.
    if (keyboard.Key(platform::input::Key::Escape).WasPressedThisFrame() && !IsShown(pauseMenu)) PauseGame();
    // F works as the pop-up's shortcut, so it is ignored while the pop-up is hidden.
    if (keyboard.Key(platform::input::Key::F).WasPressedThisFrame() && IsShown(ammoPopup)) {
        DebugLog("Opening ammo ad");
        ShowAmmoAds();
    }
}

// Losing the focus pauses the game unless an advertisement took it. Getting it back resumes only
// after an advertisement; a game paused by an ordinary loss of focus stays paused until the player
// resumes it.
void InGameHUDManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        if (Corvel::Shared::GlobalState::IsShowingAd) return;
        Log().Log("Game paused");
        PauseGame();
        return;
    }
    if (!Corvel::Shared::GlobalState::IsShowingAd) return;
    Log().Log("Game UN paused");
    ResumeGame();
    // Cleared once the game runs again, so the next loss of focus pauses as usual.
    Corvel::Shared::GlobalState::IsShowingAd = false;
}

// ---- pause menu

std::string InGameHUDManager::FormatTime(int seconds) {
    char buffer[32];
    // Minutes are not wrapped into hours and may take more than two digits: 125 gives 02:05 and
    // 6000 gives 100:00.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void InGameHUDManager::PauseGame() {
    SetActive(pauseMenu, true);
    auto& app = GetWorld().App();
    app.SetCursorLockState(platform::engine::CursorLockMode::None);
    app.SetCursorVisible(true);
    // Waits in game time stand still at scale 0, so the level timer does not count while the menu
    // is open.
    GetWorld().Loop().SetTimeScale(0.0f);
    // The menu's own texts are filled only here, which is enough because the timer stands still
    // behind it.
    if (auto* hub = _levelManager.Get()) SetText(enemiesCounterPause, std::to_string(hub->aliveEnemies));
    const std::string time = FormatTime(remainingSeconds);
    SetText(levelTimer, time);
    SetText(pauseTimer, time);
}

void InGameHUDManager::ResumeGame() {
    SetActive(pauseMenu, false);
    auto& app = GetWorld().App();
    app.SetCursorLockState(platform::engine::CursorLockMode::Locked);
    app.SetCursorVisible(false);
    GetWorld().Loop().SetTimeScale(1.0f);
    DebugLog("Closing pause menu");
    // Raised last, so listeners find the cursor locked and time running again. It is also raised
    // on the return from an advertisement, since that path calls this method too.
    OnPausePopupCloseEvent.Raise();
}

void InGameHUDManager::RestartLevel() {
    // Pausing set the loop's scale to 0, and the loop is not part of the scene being reloaded, so
    // the scale is put back before the reload starts.
    GetWorld().Loop().SetTimeScale(1.0f);
    if (_sceneLoader != nullptr) _sceneLoader->ReloadCurrentScene(true, false).Forget();
}

void InGameHUDManager::ReturnHome() {
    // Only opens the exit window; the time scale and the cursor stay as the pause menu set them.
    DebugLog("Returning home");
    if (_windowService != nullptr)
        _windowService->ShowWindow<Corvel::InterfacesAdapters::ExitLevel::ExitLevelPresenter>();
}

void InGameHUDManager::OpenSettings() {
    DebugLog("Opening settings");
    if (_windowService != nullptr)
        _windowService->ShowWindow<Corvel::InterfacesAdapters::Settings::SettingsPresenter>();
}

void InGameHUDManager::UpdatePauseButtonInteraction(bool isMoving) {
    DebugLog(std::string("Updating pause button interaction: ") + BoolText(isMoving));
    // The flag is inverted: the pause button can be pressed only while isMoving is false. The
    // reference holds the button's object, so the component is fetched each time.
    if (auto* go = uiPauseButton.Get())
        if (auto* button = go->GetComponent<platform::ui::Button>()) button->SetInteractable(!isMoving);
}

// ---- buttons forwarded to the player

void InGameHUDManager::ChangeActiveWeapon(int slot) {
    if (auto* wm = _WeaponManager.Get()) wm->ChangeActiveWeapon(slot);
}

void InGameHUDManager::ShowPathTarget() {
    OnShowPathToTargetEvent.Raise();
}

void InGameHUDManager::SetCrouchButton(bool set) {
    SetActive(crouchButton, set);
    // Raised on every call, even with an unchanged value, so Start's call with false also gives
    // listeners their first state.
    playerCrouchChangeEvent.Raise(set);
}

// ---- health

void InGameHUDManager::HealthChange(int value) {
    // 100 points are a full bar. 20 points give 0.2 and colour 0, 21 to 100 give colour 1, and
    // anything above, such as 120 with 1.2, gives colour 2. A colour list too short for the index
    // leaves the bar's colour alone.
    const float fraction = static_cast<float>(value) / 100.0f;
    if (auto* bar = healthBar.Get()) bar->SetValue(fraction);
    SetText(healthText, "HP: " + std::to_string(value));
    const std::size_t colour = fraction <= 0.2f ? 0 : (fraction <= 1.0f ? 1 : 2);
    if (auto* image = healthBarImage.Get(); image != nullptr && colour < healthBarColors.size())
        image->color = healthBarColors[colour];
}

void InGameHUDManager::SetInvinsibleBar(bool isInvinsible, int health) {
    // The end of invincibility redraws the bar from the health passed in, which replaces the
    // special colour. While it lasts only the colour, entry 3 of the list, is changed and the
    // value stays.
    if (!isInvinsible) {
        HealthChange(health);
        return;
    }
    if (auto* image = healthBarImage.Get(); image != nullptr && healthBarColors.size() > 3)
        image->color = healthBarColors[3];
}

void InGameHUDManager::VisualDamageEvent(platform::engine::Transform* attacker) {
    // The pointer is kept as a reference because the routine uses it again a second later, when
    // the attacker may have been destroyed. A null attacker still triggers the damage helper but
    // gets no off-screen arrow.
    platform::engine::ObjectRef<platform::engine::Transform> target(attacker);
    StartRoutine([this, target]() -> platform::async::Task<> {
        if (auto* helper = damageIndicatorHelper.Get()) helper->SetDamageIndicator();
        auto* indicator = _offScreenIndicator.Get();
        if (indicator != nullptr && target) indicator->AddIndicator(*target, 0);
        co_await platform::async::WaitForSeconds(1.0f);
        // Both are checked again after the wait, since either may have gone in the meantime.
        if (auto* still = _offScreenIndicator.Get(); still != nullptr && target)
            still->RemoveIndicator(*target);
    });
}

// ---- weapon slots

void InGameHUDManager::WeaponSlotChange(int slot, const std::string& ID, AmmoType ammoType) {
    auto* wm = _WeaponManager.Get();
    // The zoom button follows the manager's currentWeapon and not the ID passed in, so the manager
    // must have switched weapons before it raises the event.
    const bool canZoom = wm != nullptr && wm->currentWeapon.canZoom;
    DebugLog("Weapon " + (wm != nullptr ? wm->currentWeapon.id : std::string()) +
             " zoom ability: " + BoolText(canZoom));
    SetActive(uiZoomButton, canZoom);
    // A slot outside the list ends the call here, with the zoom button already updated. The other
    // slot lists may be shorter than this one, because At checks each of them separately.
    if (slot < 0 || static_cast<std::size_t>(slot) >= weaponSlotAmmo.size()) return;

    std::shared_ptr<const Corvel::Shared::IconImage> icon;
    if (_iconService != nullptr) {
        try {
            icon = _iconService->GetIcon(ID);
        } catch (const Corvel::Shared::KeyNotFoundException&) {
            // A weapon without an icon still takes its slot; the slot shows no picture.
            DebugLog("No icon for weapon " + ID);
        }
    }
    DebugLog("Changing slot visuals: slot " + std::to_string(slot) + ", Weapon: " + ID + ", AmmoType " +
             AmmoName(ammoType) + ", sprite " + (icon ? icon->Name : std::string("null")));
    if (auto* image = At(weaponSlotIcon, slot)) {
        image->SetSprite(
            icon ? std::make_shared<platform::ui::Sprite>(icon->Name, glm::vec2(icon->Width, icon->Height))
                 : nullptr);
        image->GetGameObject().SetActive(true);
        // The slot's button sits on the icon's parent. It becomes usable once the slot holds a
        // weapon.
        if (auto* parent = image->GetTransform().Parent())
            if (auto* button = parent->GetGameObject().GetComponent<platform::ui::Button>())
                button->SetInteractable(true);
    }
    if (auto* empty = At(weaponSlotEmptyIcon, slot)) empty->GetGameObject().SetActive(false);
    // The number is written before its object is shown, so the slot does not appear with an old
    // text.
    SetWeaponSlotAmmoText(slot, ammoType);
    if (auto* text = At(weaponSlotAmmo, slot)) text->GetGameObject().SetActive(true);
    SetVisualActiveSlot(slot);
}

void InGameHUDManager::SetWeaponSlotAmmoText(int slot, AmmoType ammoType) {
    auto* wm = _WeaponManager.Get();
    if (wm == nullptr) return;
    const int value = wm->GetCurrentAmmo(ammoType);
    if (auto* text = At(weaponSlotAmmo, slot)) text->SetText(std::to_string(value));
    DebugLog("Setting ammo text for slot " + std::to_string(slot) + ", ammo type " + AmmoName(ammoType) +
             ", value " + std::to_string(value));
    // Slots can share an ammunition type, so a change in one may alter the number of another; the
    // active slots are therefore all written again.
    SetWeaponSlotAmmoTextPickup(ammoType);
}

void InGameHUDManager::SetWeaponSlotAmmoTextPickup(AmmoType ammoType) {
    (void)ammoType;
    auto* wm = _WeaponManager.Get();
    if (wm == nullptr) return;
    for (int i = 0; i < SlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The two weapon lists are read side by side by the same index, so the loop ends at the
        // shorter one, even before SlotCount.
        if (index >= wm->staticWeaponsActive.size() || index >= wm->staticWeapons.size()) break;
        if (!wm->staticWeaponsActive[index]) continue;
        if (auto* text = At(weaponSlotAmmo, i))
            text->SetText(std::to_string(wm->GetCurrentAmmo(wm->staticWeapons[index].ammoType)));
    }
}

void InGameHUDManager::SetWeaponSlotAmmoText(int index) {
    auto* wm = _WeaponManager.Get();
    if (wm == nullptr || index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // A slot whose weapon is not active keeps its text; both lists are checked for length before
    // the flag is read.
    if (i >= wm->staticWeaponsActive.size() || i >= wm->staticWeapons.size() || !wm->staticWeaponsActive[i])
        return;
    const AmmoType type = wm->staticWeapons[i].ammoType;
    const int value = wm->GetCurrentAmmo(type);
    if (auto* text = At(weaponSlotAmmo, index)) text->SetText(std::to_string(value));
    DebugLog("Updating ammo slot text " + std::to_string(index) + ": " + AmmoName(type) + " " +
             std::to_string(value));
}

void InGameHUDManager::SetVisualActiveSlot(int slot) {
    // Entry 0 is the colour of a resting slot and entry 1 that of the active one, so fewer than
    // two entries change nothing.
    if (weaponSlotOutlineColors.size() < 2) return;
    // All outlines are reset first, which leaves at most one highlighted; a slot outside the list
    // leaves none.
    for (auto& outline : weaponSlotOutline)
        if (auto* image = outline.Get()) image->color = weaponSlotOutlineColors[0];
    if (auto* image = At(weaponSlotOutline, slot)) image->color = weaponSlotOutlineColors[1];
}

// Rewrites the slot numbers once more, well after the weapons were set up. Only slots with a
// visible icon count, and each adds its own second of waiting: the first is written about 6 s
// after the event and the second about 7 s.
void InGameHUDManager::InitialWeaponSlotAmmoTextRefresh() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(5000);
        for (int i = 0; i < SlotCount; ++i) {
            auto* icon = At(weaponSlotIcon, i);
            if (icon == nullptr || !icon->GetGameObject().ActiveSelf()) continue;
            // Fetched anew for each slot, because the manager can disappear during the waits. The
            // type found here serves the log only; the call after the wait reads the type itself.
            auto* wm = _WeaponManager.Get();
            const auto index = static_cast<std::size_t>(i);
            const AmmoType type = wm != nullptr && index < wm->staticWeapons.size()
                                      ? wm->staticWeapons[index].ammoType
                                      : AmmoType::Gun;
            DebugLog("Refreshing ammo text for slot " + std::to_string(i) + ", ammo type " + AmmoName(type));
            co_await platform::async::Delay(1000);
            SetWeaponSlotAmmoText(i);
        }
    });
}

// A fixed table that does not ask the weapon manager. Index 0 and any index outside 1 to 3,
// negative ones included, give Gun.
InGameHUDManager::AmmoType InGameHUDManager::GetAmmoTypeFromStaticSlotIndex(int index) {
    switch (index) {
        case 1:
            return AmmoType::Rifle;
        case 2:
            return AmmoType::Sniper;
        case 3:
            return AmmoType::Special;
        default:
            return AmmoType::Gun;
    }
}

// ---- the weapon in hand and the no-ammunition pop-up

InGameHUDManager::AmmoType InGameHUDManager::CurrentAmmoType() const {
    auto* wm = _WeaponManager.Get();
    // Without a weapon manager the answer is Gun, so callers get a usable type and need no check
    // of their own.
    return wm != nullptr ? wm->currentWeapon.ammoType : AmmoType::Gun;
}

// poolAmmo includes the rounds in the weapon, so they are subtracted for the second number: 30 in
// the weapon out of 120 shows 30/90. Special weapons show the pool alone.
void InGameHUDManager::SetCurrentAmmoText(int weaponAmmo, int poolAmmo, bool updatePoolText, int clipSize) {
    (void)updatePoolText;
    (void)clipSize;
    if (CurrentAmmoType() == AmmoType::Special)
        SetText(ammoCounterText, std::to_string(poolAmmo));
    else
        SetText(ammoCounterText, std::to_string(weaponAmmo) + "/" + std::to_string(poolAmmo - weaponAmmo));
    AmmoPopupCheck();
}

void InGameHUDManager::SetCurrentAmmoPickupText(int weaponAmmo, int poolAmmo, bool updatePoolText,
                                                int clipSize) {
    (void)updatePoolText;
    (void)clipSize;
    // The same subtraction as in SetCurrentAmmoText but with no separate form for Special: 5 of 20
    // shows 5/15.
    SetText(ammoCounterText, std::to_string(weaponAmmo) + "/" + std::to_string(poolAmmo - weaponAmmo));
    AmmoPopupCheck();
}

void InGameHUDManager::AmmoPopupCheck() {
    if (!_canUpdateAmmoPopup) return;
    const AmmoType type = CurrentAmmoType();
    // The stock comes from the inventory and not from the numbers just shown. Without an inventory
    // it counts as 0, which is treated as having run out.
    const int stored = _inventory != nullptr ? _inventory->GetAmmo(type) : 0;
    const bool shown = IsShown(ammoPopup);
    // Hides the pop-up when there is stock again or a melee weapon is in hand, and opens it when
    // the stock is 0. In the remaining cases it stays as it is: with 12 rounds stored and the
    // pop-up hidden nothing happens. The cursor is not touched here.
    if ((shown && stored != 0) || type == AmmoType::Melee)
        SetActive(ammoPopup, false);
    else if (!shown && stored == 0)
        SetActive(ammoPopup, true);
}

void InGameHUDManager::OpenAmmoPopup(AmmoType ammoType) {
    (void)ammoType;
    // An open pop-up is left alone. Otherwise the cursor is freed so its buttons can be clicked,
    // while game time keeps running.
    if (IsShown(ammoPopup)) return;
    SetActive(ammoPopup, true);
    auto& app = GetWorld().App();
    app.SetCursorLockState(platform::engine::CursorLockMode::None);
    app.SetCursorVisible(true);
}

void InGameHUDManager::ShowAmmoAds() {
    // The type is fixed at the moment of the request, so switching weapons while the advertisement
    // runs does not change what was asked for.
    const AmmoType type = CurrentAmmoType();
    DebugLog("current ammo type " + AmmoName(type));
    if (_showAmmoAd == nullptr) return;
    // The callback holds this reference and not the bare pointer; it reads as empty once the HUD
    // is gone.
    platform::engine::ObjectRef<InGameHUDManager> self(this);
    _showAmmoAd->ShowAmmoAd(type, [self](Corvel::Shared::RewardedAdStatus status) {
        // The advertisement may report after the level was left.
        if (auto* hud = self.Get()) hud->OnAmmoAdClosed(status);
    });
}

void InGameHUDManager::OnAmmoAdClosed(Corvel::Shared::RewardedAdStatus status) {
    DebugLog("Rewarded Ammo status: " + StatusName(status));
    switch (status) {
        case Corvel::Shared::RewardedAdStatus::Cancel:
            CloseAmmoPopup();
            break;
        case Corvel::Shared::RewardedAdStatus::Ok:
            CloseAmmoPopup();
            // Looked up again in case the player's actions did not exist when FindPartners last
            // ran.
            if (!_characterActions)
                _characterActions = Ref<FirstPersonActions>(FindObjectOfType<FirstPersonActions>());
            if (auto* actions = _characterActions.Get()) actions->Reload(true);
            break;
        // After an error the pop-up stays open, so the player can try again or close it.
        case Corvel::Shared::RewardedAdStatus::Error:
            break;
    }
}

// Takes back what OpenAmmoPopup did: the pop-up is hidden and the cursor locked and made
// invisible. The weapon manager is then asked to announce the ammunition.
void InGameHUDManager::CloseAmmoPopup() {
    SetActive(ammoPopup, false);
    auto& app = GetWorld().App();
    app.SetCursorLockState(platform::engine::CursorLockMode::Locked);
    app.SetCursorVisible(false);
    if (auto* wm = _WeaponManager.Get()) wm->InvokeCurrentAmmoEvent(true);
}

void InGameHUDManager::UpdateAmmoUIAndReload() {
    // Despite the method's name, no reload is started here; it only makes this one call to the
    // weapon manager.
    if (auto* wm = _WeaponManager.Get()) wm->InvokeCurrentAmmoPickupEvent();
}

// ---- counters

void InGameHUDManager::EnemyDown() {
    auto* hub = _levelManager.Get();
    if (hub == nullptr) return;
    DebugLog("Updating enemies on UI: " + std::to_string(hub->aliveEnemies));
    // The number is read from the hub and not counted here, so the hub must lower aliveEnemies
    // before it raises the event. Start calls this too, to show the first value.
    SetText(enemiesCounter, std::to_string(hub->aliveEnemies));
}

void InGameHUDManager::AddCubes(int value) {
    auto* cubes = _cubePickupManager.Get();
    if (cubes == nullptr) return;
    // The totals are raised here, in the display's own handler: with 3 cubes collected, a pickup
    // of 2 makes the text 5 and adds 2 to the hub. Without a cube manager neither total changes.
    cubes->cubesCollected += value;
    if (auto* hub = _levelManager.Get()) hub->cubes += value;
    SetText(cubesCounter, std::to_string(cubes->cubesCollected));
}

void InGameHUDManager::OnCollectibleMission(bool isMissionActive) {
    SetActive(collectiblesCounter, isMissionActive);
}

void InGameHUDManager::CollectiblePicked(int picked, int total) {
    // Written even while the counter is hidden, so the text is current when OnCollectibleMission
    // shows it.
    SetText(collectiblesCounter, "Collectibles: " + std::to_string(picked) + "/" + std::to_string(total));
}

// ---- score flyer

void InGameHUDManager::AddScore(int scoreToAdd, glm::vec3 position, bool isHeadShot) {
    (void)position;  // the flyer always starts at the centre
    auto* flyer = scoreFlyer.Get();
    auto* counter = scoreCounter.Get();
    // OnEnable hides the counter, and it first appears with the first score.
    if (counter != nullptr && !counter->GetGameObject().ActiveSelf())
        counter->GetGameObject().SetActive(true);
    // The counter is raised only when the flyer lands, so without a flyer its text stays as it is.
    if (flyer == nullptr) return;
    flyer->SetText(std::to_string(scoreToAdd));
    const float initial = scoreFlyerInitialScale;
    flyer->GetTransform().SetLocalScale(glm::vec3(initial));
    auto& rect = platform::ui::RectTransform::Ensure(flyer->GetGameObject());
    // Must come before the flyer's position is read below: that world position, the centre, is the
    // start of the flight.
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    const std::size_t colour = isHeadShot ? 1 : 0;
    if (colour < scoreFlyerColors.size()) flyer->color = scoreFlyerColors[colour];
    flyer->GetGameObject().SetActive(true);

    // Both tweens write to the same two texts, so the running ones end before new ones start and
    // do not pull against them.
    _flyerTween.Kill();
    _counterTween.Kill();
    const glm::vec3 from = flyer->GetTransform().Position();
    // Without a counter the flight starts and ends at the same point, so the flyer only shrinks in
    // place.
    const glm::vec3 to = counter != nullptr ? counter->GetTransform().Position() : from;
    Ref<platform::ui::Text> flyerRef(flyer);
    _flyerTween = platform::tween::To<float>(GetWorld().Loop(), 0.0f, 1.0f, scoreFlyerSpeed,
                                             [flyerRef, from, to, initial](const float& t) {
                                                 if (auto* f = flyerRef.Get()) {
                                                     f->GetTransform().SetPosition(from + (to - from) * t);
                                                     // The scale falls by exactly 1 over the flight: from
                                                     // an initial 3 it is 2.5 at t = 0.5 and 2 on
                                                     // arrival.
                                                     f->GetTransform().SetLocalScale(glm::vec3(initial - t));
                                                 }
                                             })
                      .SetEase(platform::tween::Ease::InQuad)
                      .OnComplete([this, scoreToAdd]() {
                          if (auto* f = scoreFlyer.Get()) {
                              f->GetGameObject().SetActive(false);
                              f->GetTransform().SetLocalScale(glm::vec3(1.0f));
                          }
                          auto* c = scoreCounter.Get();
                          int start = 0;
                          if (c != nullptr) {
                              try {
                                  // The displayed text is the only record of the total. A text of
                                  // 120 and a score of 50 count from 120 to 170 in half a second;
                                  // an empty or unreadable text counts from 0.
                                  start = std::stoi(c->GetText());
                              } catch (const std::exception&) {
                                  start = 0;
                              }
                          }
                          _counterTween = platform::tween::To<float>(
                              GetWorld().Loop(), static_cast<float>(start),
                              static_cast<float>(start + scoreToAdd), 0.5f, [this](const float& value) {
                                  SetText(scoreCounter, std::to_string(RoundHalfEven(value)));
                                  // Inside the step callback, so the sound is requested at each
                                  // step of the count and not once per score.
                                  if (_audioService != nullptr) _audioService->PlaySFX("coins");
                              });
                      });
}

// ---- timer

void InGameHUDManager::ShowTimer() {
    SetText(levelTimer, FormatTime(remainingSeconds));
}

void InGameHUDManager::StopTimer() {
    if (_timer.Valid()) StopRoutine(_timer);
    // The handle is cleared so that a later call does not try to stop the same routine again.
    _timer = {};
}

void InGameHUDManager::levelTimerInit() {
    remainingSeconds = 0;
    ShowTimer();
    StartCountUp();
}

void InGameHUDManager::StartCountUp() {
    // Both timers write remainingSeconds, so the running one is stopped first. Counting goes on
    // from the current value; levelTimerInit is what sets it to 0. This routine has no end of its
    // own and runs until StopTimer or the end of the component.
    StopTimer();
    _timer = StartRoutine([this]() -> platform::async::Task<> {
        for (;;) {
            co_await platform::async::WaitForSeconds(1.0f);
            UpdateCountUp();
        }
    });
}

void InGameHUDManager::StartCountdown() {
    StopTimer();
    _timer = StartRoutine([this]() -> platform::async::Task<> {
        // remainingSeconds has to be set beforehand. From 3 the display shows 2, 1 and 0, one
        // second apart, and the routine ends. The test comes after the step, so a start at 0 still
        // waits one second, and UpdateCountdown brings the resulting -1 back to 0.
        do {
            co_await platform::async::WaitForSeconds(1.0f);
            UpdateCountdown();
        } while (remainingSeconds > 0);
    });
}

void InGameHUDManager::UpdateCountUp() {
    // While counting up, remainingSeconds holds the seconds played, and the hub's timeLeft
    // receives the same elapsed value.
    remainingSeconds += 1;
    if (auto* hub = _levelManager.Get()) hub->timeLeft = remainingSeconds;
    ShowTimer();
}

void InGameHUDManager::UpdateCountdown() {
    remainingSeconds -= 1;
    if (auto* hub = _levelManager.Get()) hub->timeLeft = remainingSeconds;
    // Keeps the display and the hub from going below 0. Running out is only logged here; the level
    // itself is not ended.
    if (remainingSeconds <= 0) {
        remainingSeconds = 0;
        if (auto* hub = _levelManager.Get()) hub->timeLeft = 0;
        DebugLog("Time is up!");
    }
    ShowTimer();
}

bool InGameHUDManager::LevelNumberOf(const std::string& sceneName, int& number) {
    // Set first, so that the caller gets 0 with every false result.
    number = 0;
    if (sceneName.size() <= 5) return false;
    // Skips five characters without checking what they are: Level12 gives 12, and Arena4 would
    // give 4. A name of five characters or fewer has no number and was refused above.
    const std::string rest = sceneName.substr(5);
    std::size_t used = 0;
    try {
        const int value = std::stoi(rest, &used);
        // stoi stops at the first character that is not a digit, so the length it used must match
        // the rest: Level3b reads 3 but is refused. A rest without digits or beyond the int range
        // throws and also gives false.
        if (used != rest.size()) return false;
        number = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int InGameHUDManager::GetLevelNumber() const {
    int number = 0;
    // A scene name without a number is logged and reported as level 0.
    if (!LevelNumberOf(GetWorld().Scenes().ActiveSceneName(), number)) DebugLog("Error parsing level number");
    return number;
}

// Registers the members under text names, with the handlers for buttons listed as methods. The
// partner references and remainingSeconds are absent because the code fills them while running.
void InGameHUDManager::DescribeFields(platform::engine::ComponentTypeBuilder<InGameHUDManager>& f) {
    f.Field("healthBar", &InGameHUDManager::healthBar)
        .Field("healthBarImage", &InGameHUDManager::healthBarImage)
        .Field("healthBarColors", &InGameHUDManager::healthBarColors)
        .Field("healthText", &InGameHUDManager::healthText)
        .Field("weaponSlotIcon", &InGameHUDManager::weaponSlotIcon)
        .Field("weaponSlotAmmo", &InGameHUDManager::weaponSlotAmmo)
        .Field("weaponSlotOutline", &InGameHUDManager::weaponSlotOutline)
        .Field("weaponSlotEmptyIcon", &InGameHUDManager::weaponSlotEmptyIcon)
        .Field("weaponSlotOutlineColors", &InGameHUDManager::weaponSlotOutlineColors)
        .Field("enemiesCounter", &InGameHUDManager::enemiesCounter)
        .Field("scoreCounter", &InGameHUDManager::scoreCounter)
        .Field("scoreFlyer", &InGameHUDManager::scoreFlyer)
        .Field("cubesCounter", &InGameHUDManager::cubesCounter)
        .Field("ammoPopup", &InGameHUDManager::ammoPopup)
        .Field("ammoCounterText", &InGameHUDManager::ammoCounterText)
        .Field("levelTimer", &InGameHUDManager::levelTimer)
        .Field("pauseTimer", &InGameHUDManager::pauseTimer)
        .Field("enemiesCounterPause", &InGameHUDManager::enemiesCounterPause)
        .Field("pauseMenu", &InGameHUDManager::pauseMenu)
        .Field("collectiblesCounter", &InGameHUDManager::collectiblesCounter)
        .Field("uiZoomButton", &InGameHUDManager::uiZoomButton)
        .Field("uiPauseButton", &InGameHUDManager::uiPauseButton)
        .Field("crouchButton", &InGameHUDManager::crouchButton)
        .Field("scoreFlyerSpeed", &InGameHUDManager::scoreFlyerSpeed)
        .Field("scoreFlyerInitialScale", &InGameHUDManager::scoreFlyerInitialScale)
        .Field("scoreFlyerColors", &InGameHUDManager::scoreFlyerColors)
        .Field("OnPausePopupCloseEvent", &InGameHUDManager::OnPausePopupCloseEvent)
        .Field("OnShowPathToTargetEvent", &InGameHUDManager::OnShowPathToTargetEvent)
        .Field("playerCrouchChangeEvent", &InGameHUDManager::playerCrouchChangeEvent)
        .Method("PauseGame", &InGameHUDManager::PauseGame)
        .Method("ResumeGame", &InGameHUDManager::ResumeGame)
        .Method("RestartLevel", &InGameHUDManager::RestartLevel)
        .Method("ReturnHome", &InGameHUDManager::ReturnHome)
        .Method("OpenSettings", &InGameHUDManager::OpenSettings)
        .Method("ShowAmmoAds", &InGameHUDManager::ShowAmmoAds)
        .Method("CloseAmmoPopup", &InGameHUDManager::CloseAmmoPopup)
        .Method("ChangeActiveWeapon", &InGameHUDManager::ChangeActiveWeapon)
        .Method("ShowPathTarget", &InGameHUDManager::ShowPathTarget)
        .Method("UpdateAmmoUIAndReload", &InGameHUDManager::UpdateAmmoUIAndReload)
        .Method("StartCountUp", &InGameHUDManager::StartCountUp)
        .Method("StartCountdown", &InGameHUDManager::StartCountdown)
        .Method("levelTimerInit", &InGameHUDManager::levelTimerInit);
}

}  // namespace ZQ::Scripts::Root::Player
