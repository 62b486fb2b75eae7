#pragma once

// The game's build constants, default settings, sound keys and three process-wide values.

#include <array>
#include <string>
#include <vector>

#include "Shared/ForceLoad.h"

namespace Corvel::Shared {

struct GameDefault {
    GameDefault() = delete;

    // ---- build and storage
    static constexpr int BVC = 40;  // the title's minimum build value must not exceed it
    static constexpr const char* UIScene = "Main";
    static constexpr const char* LocalSaveVersion = "0.1.100";
    static constexpr const char* VersionKey = "versionName";
    static constexpr const char* SolvaneCommit = "279";
    static constexpr float FoVDefault = 70.0f;
    static constexpr float AimDefaultSensitivity = 60.0f;
    static constexpr float MovementDefaultSensitivity = 50.0f;
    static constexpr int DefaultGunAmmo = 30;
    static constexpr int DefaultRifleAmmo = 90;
    static constexpr int DefaultSniperAmmo = 15;
    static constexpr int DefaultSpecialAmmo = 20;
    static constexpr int DefaultLives = 3;
    static constexpr bool UseWeaponSlots = true;
    static constexpr int WeaponSlots = 5;

    // The sound keys are the names of clip assets in the sound and music libraries; renaming a key
    // silences its sound. The weapon sound keys are named Weapon{Reload,Fire,Ready} + the weapon word (the
    // fire key of DesertEagle is WeaponFireLaserDesertEagle); the word BrowningHighPower differs from the
    // weapon id BrowningHiPower, and both spellings stand.
    // ---- weapon sound keys
    static constexpr const char* WeaponReloadGunGlock = "M1911_reload";
    static constexpr const char* WeaponFireGunGlock = "M1911_fire";
    static constexpr const char* WeaponReadyGunGlock = "M1911_ready";
    static constexpr const char* WeaponReloadAK47 = "AK_reload";
    static constexpr const char* WeaponFireAK47 = "AK_fire";
    static constexpr const char* WeaponReadyAK47 = "AK_ready";
    static constexpr const char* WeaponReloadM4 = "M4_reload";
    static constexpr const char* WeaponFireM4 = "M4_Fire";
    static constexpr const char* WeaponReadyM4 = "M4_ready";
    static constexpr const char* WeaponReloadParker = "AL Reload";
    static constexpr const char* WeaponFireParker = "AL Fire";
    static constexpr const char* WeaponReadyParker = "AL Ready";
    static constexpr const char* WeaponReloadFNScar = "SCAR Reload";
    static constexpr const char* WeaponFireFNScar = "SCAR Fire_Sniper";
    static constexpr const char* WeaponReadyFNScar = "SCAR Ready";
    static constexpr const char* WeaponReloadBrowningHighPower = "M1911_reload";
    static constexpr const char* WeaponFireBrowningHighPower = "M1911_fire";
    static constexpr const char* WeaponReadyBrowningHighPower = "M1911_ready";
    static constexpr const char* WeaponReloadFNP90 = "AK_reload";
    static constexpr const char* WeaponFireFNP90 = "AK_fire";
    static constexpr const char* WeaponReadyFNP90 = "AK_ready";
    static constexpr const char* WeaponReloadBFG9000 = "Shotgun_reload";
    static constexpr const char* WeaponFireBFG9000 = "sci-fi-Shotgun";
    static constexpr const char* WeaponReadyBFG9000 = "Shotgun_ready";
    static constexpr const char* WeaponReloadLaserPlasmaCannon = "Shotgun_reload";
    static constexpr const char* WeaponFireLaserPlasmaCannon = "enterBulletTime";
    static constexpr const char* WeaponReadyLaserPlasmaCannon = "Shotgun_ready";
    static constexpr const char* WeaponReloadFlamethrowerTovik = "M1911_reload";
    static constexpr const char* WeaponFireFlamethrowerTovik = "flamethrower_fire";
    static constexpr const char* WeaponReadyFlamethrowerTovik = "Shotgun_ready";
    static constexpr const char* WeaponReloadDesertEagle = "M1911_reload";
    static constexpr const char* WeaponFireLaserDesertEagle = "M1911_fire";
    static constexpr const char* WeaponReadyDesertEagle = "M1911_ready";
    static constexpr const char* WeaponReloadMagnum44 = "M1911_reload";
    static constexpr const char* WeaponFireMagnum44 = "M1911_fire";
    static constexpr const char* WeaponReadyMagnum44 = "M1911_ready";
    static constexpr const char* WeaponReloadTommyGun = "M1911_reload";
    static constexpr const char* WeaponFireTommyGun = "AK_fire";
    static constexpr const char* WeaponReadyTommyGun = "AK_ready";
    static constexpr const char* WeaponReloadWinchester94 = "AL Reload";
    static constexpr const char* WeaponFireWinchester94 = "AL Fire";
    static constexpr const char* WeaponReadyWinchester94 = "AL Ready";
    static constexpr const char* WeaponReloadWinchester70 = "AL Reload";
    static constexpr const char* WeaponFireWinchester70 = "AL Fire";
    static constexpr const char* WeaponReadyWinchester70 = "AL Ready";

    // ---- other sound and music keys
    static constexpr const char* WeaponMeleeSwingA = "WHOOSH_Air_Blade_RR2_mono";
    static constexpr const char* WeaponMeleeFleshImpactA = "SWORD_Swing_Stab_Body_Gore_stereo";
    static constexpr const char* WeaponMeleeReady = "SWORD_Blade_Slide_01_mono";
    static constexpr const char* WeaponNoAmmo = "noAmmo";
    static constexpr const char* PickupItem = "pickup_ammo";
    static constexpr const char* CubePickup = "CubePickUp";
    static constexpr const char* BlockCrumble = "BlockCrumble";
    static constexpr const char* MineExplosion = "mineExplosion";
    static constexpr const char* FireBurnFX = "fireburn";
    static constexpr const char* ClickButton = "ClickButton";
    static constexpr const char* PlayerDamage = "pain_small";
    static constexpr const char* PlayerDead = "PlayerDead";
    static constexpr const char* LampBuzz = "buzzing";
    static constexpr const char* FootStepA = "Footstep01";
    static constexpr const char* FootStepB = "Footstep02";
    static constexpr const char* PlayerJump = "jump";
    static constexpr const char* HeadShot = "headshot";
    static constexpr const char* CoinsSound = "coins";
    static constexpr const char* BGMNormalA = "Circle_of_Death_LOOP";
    static constexpr const char* BGMBossA = "Boss_Battle_3_Loop";
    static constexpr const char* MissionComplete = "fanfare";

    // Keys of a power-up's modifier table.
    struct PowerUpModifiers {
        PowerUpModifiers() = delete;
        static constexpr const char* Damage = "Damage";
        static constexpr const char* DamageReduction = "DamageReduction";
        static constexpr const char* Shield = "Shield";
        static constexpr const char* Speed = "Speed";
        static constexpr const char* OneHitKO = "OneHitKO";
    };

    // ---- process-wide values (main thread only)
    // These live for the whole process and survive scene loads. Tests put them back with
    // ResetProcessWideState() (Shared/ProcessWideState.h).
    // 0 at load; 1 once the start-up has loaded the menu scene, never set back.
    static inline int GameStatus = 0;
    // None at load.
    static inline ForceLoad ShouldOpenWindow = ForceLoad::None;

    // The weapon ids of the store, in store order (each the name of a WeaponID::ID value).
    static constexpr std::array<const char*, 17> StoreWeapons{"GunGlock",
                                                              "BrowningHiPower",
                                                              "AK47",
                                                              "M4",
                                                              "FNP90",
                                                              "Parker",
                                                              "FNScar",
                                                              "BFG9000",
                                                              "LaserPlasmaCannon",
                                                              "GrenadeLauncher",
                                                              "Magnum44",
                                                              "TommyGun",
                                                              "Winchester70",
                                                              "Winchester94",
                                                              "Axe",
                                                              "ChevaliereSword",
                                                              "FlamethrowerTovik"};

    // StoreWeapons as a read-only list.
    static const std::vector<std::string>& GetStoreWeapons();
};

}  // namespace Corvel::Shared
