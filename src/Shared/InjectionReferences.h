#pragma once

// Integer ids under which the composition root binds the alternate implementations of one
// interface and the scene-specific objects; a constructor argument or field names the id it wants
// (for example di::Id<ISerializer, InjectionReferences::EngineJson>). The numbers are not
// contiguous and must not change.

namespace Corvel::Shared {

struct InjectionReferences {
    InjectionReferences() = delete;

    static constexpr int Splash = 0;
    static constexpr int LoadingScreen = 1;
    static constexpr int InteractiveLoading = 2;
    static constexpr int WeaponStore = 3;
    static constexpr int UserService = 4;
    static constexpr int ExtendedJson = 5;
    static constexpr int PlayerController = 6;
    static constexpr int LocalConfig = 8;
    static constexpr int Profile = 9;
    static constexpr int AudioService = 10;
    static constexpr int DialogParent = 13;
    static constexpr int Terrain = 14;
    static constexpr int EnvironmentGizmo = 15;
    static constexpr int TemplatePlace = 16;
    static constexpr int ObjectPlace = 17;
    static constexpr int LegacyCamera = 18;
    static constexpr int FreeCamera = 19;
    static constexpr int ShareLevel = 20;
    static constexpr int Currency = 21;
    static constexpr int Weapon = 22;
    static constexpr int EngineJson = 23;
    static constexpr int LevelDataService = 24;
    static constexpr int LevelProgressService = 25;
    static constexpr int LeaderboardService = 26;
    static constexpr int FadeIn = 27;
    static constexpr int FadeOut = 28;
    static constexpr int Icon = 29;
    static constexpr int WeaponBoxTemplate = 30;
    static constexpr int WeaponSlotTemplate = 59;
    static constexpr int RewardScreen = 31;
    static constexpr int RewardScreenDataService = 32;
    static constexpr int RewardBoxTemplate = 33;
    static constexpr int SaveMeAd = 34;
    static constexpr int AmmoAd = 35;
    static constexpr int AchievementDataService = 36;
    static constexpr int DailyMissionsDataService = 37;
    static constexpr int IAP = 38;
    static constexpr int IAPWeaponPromo = 39;
    static constexpr int PowerUp = 139;
    static constexpr int PowerUpAd = 45;
    static constexpr int NoInternet = 404;
    static constexpr int FallBackLogin = 510;
    static constexpr int TitleData = 511;
    static constexpr int LinkToPaidVersion = 57;
};

}  // namespace Corvel::Shared
