#pragma once

// Turns a mission reward into an end-of-level reward line: type "Currency" with sub type "Cube" or
// "Gem" gives (Cube or Gem, amount); anything else gives none. Stateless.

#include <optional>

#include "Entities/LevelSelector/RewardData.h"
#include "Shared/LevelRewardData.h"

namespace Corvel::App::DataAccess {

struct RewardDataMapper {
    RewardDataMapper() = delete;

    static std::optional<Shared::LevelRewardData> ParseRewardData(const Entities::RewardData& reward) {
        if (reward._type != "Currency") return std::nullopt;
        if (reward._subType == "Cube")
            return Shared::LevelRewardData(Shared::CurrencyName::Cube, reward._amount);
        if (reward._subType == "Gem")
            return Shared::LevelRewardData(Shared::CurrencyName::Gem, reward._amount);
        return std::nullopt;
    }
};

}  // namespace Corvel::App::DataAccess
