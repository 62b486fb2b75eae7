/*
 * Builds a playable HUD scene for tests and lets them drive it and read it back. Make creates the
 * level hub, the cube manager, the player and the HUD in that order, handing each component its
 * services and wiring the widgets straight into the HUD's fields; MakeDefault does so with a stock
 * set of weapons and runs the first frame. A test then sends keys through Tap or raises events,
 * and reads the outcome from the widgets or from the lists the doubles fill. The pointers to scene
 * objects are null until Make has run.
 */
#pragma once

// A level in code for the HUD: the player's weapon manager and health (the player tests' doubles),
// a level hub, a cube manager and the HUD with every widget it drives, made in code under a
// canvas, plus doubles of the services the HUD calls that record what they were asked.

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IShowAmmoAd.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Root/CubePickupScripts/CubePickupManager.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "Shared/Exceptions.h"
#include "Shared/IconImage.h"
#include "common/DebugLog.h"
#include "common/LevelDataDouble.h"
#include "common/PlayerWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace corvel::testing::hud {

using namespace ZQ::Scripts::Root::Player;
using Corvel::Shared::AmmoType;
using Corvel::Shared::RewardedAdStatus;
using player::Row;

// The image name is the id plus "Icon", so "AK47" yields "AK47Icon" and a test can tell from the
// name which id was asked for.
class Icons final : public Corvel::Domain::DataAccess::IIconDataAccess {
public:
    std::shared_ptr<const Corvel::Shared::IconImage> GetIcon(std::string_view id) const override {
        // The one id that fails, for tests of a lookup that throws instead of returning an image.
        if (id == "Unknown") throw Corvel::Shared::KeyNotFoundException(std::string(id));
        return std::make_shared<Corvel::Shared::IconImage>(std::string(id) + "Icon", 64, 32);
    }
};

// The ad never ends by itself: the callback is kept until the test invokes it, so the test picks
// the moment and the result. A second request replaces the stored callback, while the asked list
// keeps both ammo types.
class AmmoAd final : public Corvel::Domain::UseCases::Ads::IShowAmmoAd {
public:
    std::vector<AmmoType> asked;
    Callback callback;
    void ShowAmmoAd(AmmoType ammoType, Callback cb) override {
        asked.push_back(ammoType);
        callback = std::move(cb);
    }
};

// The loads finish at once and touch no scene, so the objects a test holds stay valid after a
// reload request. ReloadCurrentScene is the one call that leaves a trace.
class Loader final : public Corvel::Domain::UseCases::SceneLoader::ISceneLoader {
public:
    // One entry per reload, with useLoadingScreen first and autoHide second; swapping them would
    // still compile, as both are bool.
    std::vector<std::pair<bool, bool>> reloads;
    platform::async::Task<> Load(std::string) override { co_return; }
    platform::async::Task<> LoadLevelWithLoadingScreen(std::string, bool) override { co_return; }
    platform::async::Task<> ReloadCurrentScene(bool useLoadingScreen, bool autoHide) override {
        reloads.emplace_back(useLoadingScreen, autoHide);
        co_return;
    }
    void ActivateScene() override {}
};

// Showing a window only notes its type: AnyWindowShow and IsFocus answer false even afterwards, so
// code that asks whether a window is open sees none. The using declaration keeps any other
// ShowWindow overloads of the base callable, which the override would otherwise hide.
class Windows final : public Corvel::Domain::Services::WindowService::IWindowService {
public:
    using IWindowService::ShowWindow;
    std::vector<std::type_index> shown;
    void ShowWindow(std::type_index windowType) override { shown.push_back(windowType); }
    void BackButton() override {}
    void CloseWindow() override {}
    void CloseAllWindow() override {}
    void CloseWindow(std::type_index) override {}
    void OverrideBackButton(Corvel::Domain::Services::WindowService::IHideView&) override {}
    bool AnyWindowShow() const override { return false; }
    bool IsFocus(std::type_index) const override { return false; }
    void SetDefaultWindowType(std::type_index, Corvel::Domain::Services::WindowService::IShowView&) override {
    }
    void AddShowType(std::type_index, Corvel::Domain::Services::WindowService::IShowView&) override {}
    void RemoveShowType(std::type_index) override {}
    void AddHideType(std::type_index, Corvel::Domain::Services::WindowService::IHideView&) override {}
    void RemoveHideType(std::type_index) override {}
};

// Four different colours, so that a colour read from the bar's image points to one entry. Make
// lists them in healthBarColors in this same order, and the position there matters to the HUD.
inline const glm::vec4 Low{1, 0, 0, 1}, Normal{0, 1, 0, 1}, Above{0, 0, 1, 1}, Invincible{1, 1, 0, 1};
inline const glm::vec4 Frame{1, 1, 1, 1}, Selected{1, 0.5f, 0, 1};
inline const glm::vec4 Ordinary{1, 1, 1, 1}, HeadShot{1, 0, 0, 1};

// Keep one instance in place once Make has run: the set-up handler captures this, and the
// components were configured with the doubles held here as members.
struct HudWorld : player::PlayerWorld {
    LevelDataDouble levels;
    DebugLog lines;
    Icons icons;
    AmmoAd ad;
    Loader loader;
    Windows windows;
    LevelManager* hub = nullptr;
    PlayerHealth* health = nullptr;
    ZQ::Scripts::Root::CubePickupScripts::CubePickupManager* cubes = nullptr;
    InGameHUDManager* hud = nullptr;
    platform::engine::GameObject* canvas = nullptr;
    // Stays 0 until the event fires, and a repeated event overwrites it with the later time.
    double setupFinishedAt = 0;  // real time of the weapon manager's set-up event

    explicit HudWorld(float dt = 0.02f) : PlayerWorld(dt) {}

    // With no parent given the widget goes under the canvas, so canvas must be set before such a
    // call. The RectTransform is put on the object before the widget component is added.
    template <typename T>
    T& Widget(const std::string& name, platform::engine::GameObject* parent = nullptr) {
        auto& go = w.Create(name, &(parent != nullptr ? parent : canvas)->GetTransform());
        platform::ui::RectTransform::Ensure(go);
        return go.AddComponent<T>();
    }

    // The level, the player with the given weapons, and the HUD (enabled last, as in a scene
    // where every object is enabled before any starts).
    void Make(std::vector<std::string> equipped, std::vector<WeaponData> table) {
        hub = &w.Add<LevelManager>("Level");
        hub->Configure(s.audio, levels, s.debug, s.bus, s.inventory, s.rewardScreen);
        auto& cubeObject = w.Create("Cubes");
        cubes = &cubeObject.AddComponent<ZQ::Scripts::Root::CubePickupScripts::CubePickupManager>();
        cubes->Configure(s.audio);
        Build(std::move(equipped), std::move(table));
        // Has to follow Build, since it hooks the weapon manager that wm points to.
        wm->weaponSetupFinishedEvent.Add([this] { setupFinishedAt = w.Loop().RealTime(); });
        auto& body = w.Create("Body");
        // The object stays inactive while PlayerHealth is added and configured, so the component
        // is not enabled before it has its services.
        body.SetActive(false);
        health = &body.AddComponent<PlayerHealth>();
        health->Configure(s.audio, s.debug, s.powerUps, s.saveMe);
        body.SetActive(true);

        canvas = &w.Create("HUD");
        // Kept inactive until the last line of Make, because the HUD would otherwise be enabled
        // with its widget fields still empty. New widgets and references belong before that
        // activation.
        canvas->SetActive(false);
        canvas->AddComponent<platform::ui::Canvas>();
        hud = &canvas->AddComponent<InGameHUDManager>();
        hud->Configure(s.audio, lines, icons, s.inventory, loader, ad, windows);
        auto& bar = Widget<platform::ui::Slider>("HealthBar");
        // Gives the bar room for values up to 2, so a value over 1 can still be told from a full
        // 1.
        bar.SetMaxValue(2);
        hud->healthBar = &bar;
        hud->healthBarImage = &Widget<platform::ui::Image>("Fill", &bar.GetGameObject());
        hud->healthBarColors = {Low, Normal, Above, Invincible};
        hud->healthText = &Widget<platform::ui::Text>("HealthText");
        auto& slots = w.Create("Slots", &canvas->GetTransform());
        // The four weaponSlot lists run in parallel: every pass appends one entry to each, so
        // index 2 is the icon, ammo text, outline and empty picture of WeaponSlot2. Skipping one
        // list for a slot would shift all its later entries.
        for (int i = 0; i < 6; ++i) {
            auto& slot = w.Create("WeaponSlot" + std::to_string(i), &slots.GetTransform());
            platform::ui::RectTransform::Ensure(slot);
            slot.AddComponent<platform::ui::Button>().SetInteractable(false);
            auto& icon = Widget<platform::ui::Image>("Icon", &slot);
            // Icon and ammo text start hidden while the outline and the empty picture stay on,
            // which is the look of a slot without a weapon. A visible icon therefore means that
            // something switched it on.
            icon.GetGameObject().SetActive(false);
            hud->weaponSlotIcon.emplace_back(&icon);
            auto& ammo = Widget<platform::ui::Text>("Ammo", &slot);
            ammo.GetGameObject().SetActive(false);
            hud->weaponSlotAmmo.emplace_back(&ammo);
            hud->weaponSlotOutline.emplace_back(&Widget<platform::ui::Image>("Outline", &slot));
            hud->weaponSlotEmptyIcon.emplace_back(&Widget<platform::ui::Image>("Empty", &slot));
        }
        // Entry 0 is the plain frame and entry 1 the selected one.
        hud->weaponSlotOutlineColors = {Frame, Selected};
        hud->enemiesCounter = &Widget<platform::ui::Text>("Enemies");
        auto& score = Widget<platform::ui::Text>("Score");
        // A known position away from zero, so that a place worked out from the score counter
        // differs from one left at the origin.
        platform::ui::RectTransform::Ensure(score.GetGameObject()).SetAnchoredPosition({400, 300});
        hud->scoreCounter = &score;
        hud->scoreFlyer = &Widget<platform::ui::Text>("Flyer");
        hud->cubesCounter = &Widget<platform::ui::Text>("Cubes");
        hud->ammoPopup = &w.Create("AmmoPopup", &canvas->GetTransform());
        hud->ammoCounterText = &Widget<platform::ui::Text>("AmmoCounter");
        hud->levelTimer = &Widget<platform::ui::Text>("Timer");
        auto& pause = w.Create("PauseMenu", &canvas->GetTransform());
        // The pause timer and the pause enemy count are children of this object, so they are
        // visible only while the menu is active.
        pause.SetActive(false);
        hud->pauseMenu = &pause;
        hud->pauseTimer = &Widget<platform::ui::Text>("PauseTimer", &pause);
        hud->enemiesCounterPause = &Widget<platform::ui::Text>("PauseEnemies", &pause);
        hud->collectiblesCounter = &Widget<platform::ui::Text>("Collectibles");
        hud->uiZoomButton = &w.Create("Zoom", &canvas->GetTransform());
        auto& pauseButton = w.Create("PauseButton", &canvas->GetTransform());
        // The pause button carries a real Button component, unlike the zoom and crouch objects,
        // which are bare.
        pauseButton.AddComponent<platform::ui::Button>();
        hud->uiPauseButton = &pauseButton;
        hud->crouchButton = &w.Create("Crouch", &canvas->GetTransform());
        hud->scoreFlyerColors = {Ordinary, HeadShot};
        canvas->SetActive(true);
    }

    // The usual six-slot player: pistol, rifle, sniper, special, axe, pistol.
    void MakeDefault() {
        // Filled in before Make so that the stock is there when the player is built. Each of the
        // six names needs an entry here, one in the equipped list and a row in the table.
        s.catalogue.owned = {{"GunGlock", 21.0f},        {"AK47", 55.0f}, {"Winchester94", 80.0f},
                             {"GrenadeLauncher", 90.0f}, {"Axe", 30.0f},  {"Magnum44", 40.0f}};
        // The position in the first list is the slot: GunGlock is 0 and Magnum44 is 5. Those two
        // both use Gun ammo, which gives tests a pair of slots with a common ammo type. Unarmed
        // has a table row but is not equipped.
        Make(
            {"GunGlock", "AK47", "Winchester94", "GrenadeLauncher", "Axe", "Magnum44"},
            {TableRow("Unarmed", AmmoType::Melee, 0), TableRow("GunGlock", AmmoType::Gun, 12),
             TableRow("AK47", AmmoType::Rifle, 30, player::ProjectileType::Bullet, true),
             TableRow("Winchester94", AmmoType::Sniper, 5), TableRow("GrenadeLauncher", AmmoType::Special, 6),
             TableRow("Axe", AmmoType::Melee, 0), TableRow("Magnum44", AmmoType::Gun, 6)});
        w.Step();  // the hub counts the enemies of the scene (none) in its first frame
        // Set after the step on purpose: the hub's own count in that frame would replace the 7
        // with 0.
        hub->aliveEnemies = 7;
    }

    platform::input::Keyboard& Keys() { return w->Module<platform::input::InputSystem>().GetKeyboard(); }
    // Press and release fall in separate frames, so the key is seen down for one frame. A tap
    // therefore costs two steps, 0.04 s at the default dt, which counts in tests that measure
    // time.
    void Tap(platform::input::Key key) {
        Keys().QueueKey(key, true);
        w.Step();
        Keys().QueueKey(key, false);
        w.Step();
    }
    // Reads the popup's own flag, so the answer does not depend on whether the canvas above it is
    // active.
    bool PopupShown() const { return hud->ammoPopup->ActiveSelf(); }
    std::string TextOf(const platform::engine::ObjectRef<platform::ui::Text>& t) const {
        return t->GetText();
    }
};

}  // namespace corvel::testing::hud
