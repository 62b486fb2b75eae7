#pragma once

// One power-up asset. The power-up repository turns it into a PowerUpEntity: the first five fields
// are copied, and each switched-on modifier becomes one entry of the entity's modifier table
// ("Shield", "Speed", "Damage", "DamageReduction", "OneHitKO"). Its id is the string hash of its
// asset name.

#include "platform/json/Describe.h"

namespace Corvel::App::Services::PowerUps {

class PowerUp {
public:
    static constexpr const char* MenuName = "Corvel/PowerUp/PowerUp";
    static constexpr const char* FileName = "PowerUp-New PowerUp";
    static constexpr const char* AssetTypeName = "PowerUp";

    bool IsPermanent = false;
    float Duration = 5.0f;  // seconds
    bool IsStackable = false;
    bool IsStackableSelf = false;
    int Priority = 0;
    bool BulletDamageMultiplierActive = false;
    float BulletDamageMultiplier = 1.0f;
    bool DamageReductionActive = false;
    float DamageReduction = 0.01f;
    bool SpeedModifierActive = false;
    float SpeedModifier = 1.0f;
    bool ActivateBulletOneHitKO = false;
    bool ActiveShield = false;
};

}  // namespace Corvel::App::Services::PowerUps

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::PowerUps::PowerUp>() {
    using P = Corvel::App::Services::PowerUps::PowerUp;
    return platform::json::Record(
        "PowerUp", platform::json::Field("IsPermanent", &P::IsPermanent),
        platform::json::Field("Duration", &P::Duration),
        platform::json::Field("IsStackable", &P::IsStackable),
        platform::json::Field("IsStackableSelf", &P::IsStackableSelf),
        platform::json::Field("Priority", &P::Priority),
        platform::json::Field("BulletDamageMultiplierActive", &P::BulletDamageMultiplierActive),
        platform::json::Field("BulletDamageMultiplier", &P::BulletDamageMultiplier),
        platform::json::Field("DamageReductionActive", &P::DamageReductionActive),
        platform::json::Field("DamageReduction", &P::DamageReduction),
        platform::json::Field("SpeedModifierActive", &P::SpeedModifierActive),
        platform::json::Field("SpeedModifier", &P::SpeedModifier),
        platform::json::Field("ActivateBulletOneHitKO", &P::ActivateBulletOneHitKO),
        platform::json::Field("ActiveShield", &P::ActiveShield));
}
