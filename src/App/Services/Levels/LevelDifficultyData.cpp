#include "App/Services/Levels/LevelDifficultyData.h"

#include "Shared/RandomSeeds.h"

namespace Corvel::App::Services::Levels {

Shared::WeatherType LevelDifficultyData::GetWeather(const std::vector<Shared::WeatherType>& list) {
    // A start weather is a matter of variety, not of fairness: one generator per thread suffices.
    thread_local std::mt19937 generator{Shared::RandomSeeds::Next()};
    return GetWeather(list, generator);
}

}  // namespace Corvel::App::Services::Levels
