#pragma once

// Per-difficulty tuning of one level: enemy health and damage multipliers and the weathers a level
// may start with, per difficulty. The level repository answers the current level's multipliers and
// start weather from it (1 and Day when a level has none).
//
// Each weather list must hold at least one entry; GetWeather of an empty list answers Day.

#include <random>
#include <vector>

#include "Shared/WeatherType.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Levels {

class LevelDifficultyData {
public:
    float EasyHPMultiplier = 1.0f;
    float NormalHPMultiplier = 1.25f;
    float HardHPMultiplier = 1.5f;
    float EasyDamageMultiplier = 1.0f;
    float NormalDamageMultiplier = 1.25f;
    float HardDamageMultiplier = 1.5f;
    std::vector<Shared::WeatherType> EasyWeatherType;
    std::vector<Shared::WeatherType> NormalWeatherType;
    std::vector<Shared::WeatherType> HardWeatherType;

    // One element of `list`, drawn uniformly at random.
    static Shared::WeatherType GetWeather(const std::vector<Shared::WeatherType>& list);
    template <class Generator>
    static Shared::WeatherType GetWeather(const std::vector<Shared::WeatherType>& list,
                                          Generator& generator) {
        if (list.empty()) return Shared::WeatherType::Day;
        std::uniform_int_distribution<std::size_t> index(0, list.size() - 1);
        return list[index(generator)];
    }
};

}  // namespace Corvel::App::Services::Levels

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Levels::LevelDifficultyData>() {
    using D = Corvel::App::Services::Levels::LevelDifficultyData;
    return platform::json::Record("LevelDifficultyData",
                                  platform::json::Field("EasyHPMultiplier", &D::EasyHPMultiplier),
                                  platform::json::Field("NormalHPMultiplier", &D::NormalHPMultiplier),
                                  platform::json::Field("HardHPMultiplier", &D::HardHPMultiplier),
                                  platform::json::Field("EasyDamageMultiplier", &D::EasyDamageMultiplier),
                                  platform::json::Field("NormalDamageMultiplier", &D::NormalDamageMultiplier),
                                  platform::json::Field("HardDamageMultiplier", &D::HardDamageMultiplier),
                                  platform::json::Field("EasyWeatherType", &D::EasyWeatherType),
                                  platform::json::Field("NormalWeatherType", &D::NormalWeatherType),
                                  platform::json::Field("HardWeatherType", &D::HardWeatherType));
}
