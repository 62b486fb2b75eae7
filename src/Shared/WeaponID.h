#pragma once

// Weapon identifiers.

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

struct WeaponID {
    WeaponID() = delete;

    // A weapon id crosses every boundary of the system as text equal to the value name (backend
    // catalogue item id, owned weapon id, equipped slot, store list, weapon-table key); the numbers are
    // stored in scene-authored data (weapon-table rows, pickups, level rewards), so neither a name nor a
    // number may ever change. `Unarmed` is the empty hand and `Throwable` the temporary slot of a thrown
    // object: neither is a catalogue weapon.
    //
    // Text and number: EnumToText(id) gives the name; EnumTryParse / EnumParse read a name, and a decimal
    // text parses as that number (slot placeholders are digits).
    enum class ID : std::int32_t {
        ColtPeacemaker = 0,
        GunGlock = 1,
        BrowningHiPower = 2,
        DesertEagle = 3,
        Magnum44 = 4,
        Beretta92 = 5,
        WaltherPPK = 6,
        Luger = 7,
        MauserC96 = 8,
        ColtM1911 = 9,
        SmithWesson29 = 10,
        LaserGun = 11,
        TommyGun = 12,
        MP40 = 13,
        Uzi = 14,
        MP5 = 15,
        FNP90 = 16,
        KrissVector = 17,
        AK47 = 18,
        M16 = 19,
        FNScar = 20,
        Parker = 21,
        Winchester94 = 22,
        Winchester70 = 23,
        MosinNagant = 24,
        Springfield1903 = 25,
        Garand = 26,
        Kar98k = 27,
        Dragunov = 28,
        BarrettM82 = 29,
        Remington700 = 30,
        Remington870 = 31,
        Spas12 = 32,
        Benelli = 33,
        AA12 = 34,
        GrenadeLauncher = 35,
        MachineGun60 = 36,
        Minigun = 37,
        PlasmaRifle = 38,
        PlasmaPistol = 39,
        IonBlaster = 40,
        PulseRifle = 41,
        Railgun = 42,
        TeslaGun = 43,
        ShockRifle = 44,
        BFG9000 = 45,
        Katana = 46,
        Machete = 47,
        CombatKnife = 48,
        Sword = 49,
        Axe = 50,
        Crowbar = 51,
        BaseballBat = 52,
        Sledgehammer = 53,
        FlamethrowerTovik = 54,
        CryoGun = 55,
        RocketLauncher = 56,
        Bazooka = 57,
        LaserRifle = 58,
        LaserPlasmaCannon = 59,
        GaussCannon = 60,
        Halberd = 61,
        Warhammer = 62,
        Mace = 63,
        Rapier = 64,
        Unarmed = 65,
        M4 = 66,
        ChevaliereSword = 67,
        Throwable = 68,
    };

    enum class ThrowableID : std::int32_t {
        Banana = 0,
        GrenadeA = 1,
        GrenadeB = 2,
        Molotov = 3,
    };
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::WeaponID::ID>() {
    return platform::json::Enumeration<Corvel::Shared::WeaponID::ID>(
        "ColtPeacemaker", "GunGlock", "BrowningHiPower", "DesertEagle", "Magnum44", "Beretta92", "WaltherPPK",
        "Luger", "MauserC96", "ColtM1911", "SmithWesson29", "LaserGun", "TommyGun", "MP40", "Uzi", "MP5",
        "FNP90", "KrissVector", "AK47", "M16", "FNScar", "Parker", "Winchester94", "Winchester70",
        "MosinNagant", "Springfield1903", "Garand", "Kar98k", "Dragunov", "BarrettM82", "Remington700",
        "Remington870", "Spas12", "Benelli", "AA12", "GrenadeLauncher", "MachineGun60", "Minigun",
        "PlasmaRifle", "PlasmaPistol", "IonBlaster", "PulseRifle", "Railgun", "TeslaGun", "ShockRifle",
        "BFG9000", "Katana", "Machete", "CombatKnife", "Sword", "Axe", "Crowbar", "BaseballBat",
        "Sledgehammer", "FlamethrowerTovik", "CryoGun", "RocketLauncher", "Bazooka", "LaserRifle",
        "LaserPlasmaCannon", "GaussCannon", "Halberd", "Warhammer", "Mace", "Rapier", "Unarmed", "M4",
        "ChevaliereSword", "Throwable");
}

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::WeaponID::ThrowableID>() {
    return platform::json::Enumeration<Corvel::Shared::WeaponID::ThrowableID>("Banana", "GrenadeA",
                                                                              "GrenadeB", "Molotov");
}
