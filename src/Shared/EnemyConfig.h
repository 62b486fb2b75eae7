#pragma once

// One enemy kind's balance: an element of the title data's enemy list. The lower-case member
// names are the title data's JSON names.

#include <string>

#include "platform/json/Describe.h"

namespace Corvel::Shared {

class EnemyConfig {
public:
    std::string id;
    int health = 0;
    int damage = 0;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::EnemyConfig>() {
    return platform::json::Record("EnemyConfig",
                                  platform::json::Property("id", &Corvel::Shared::EnemyConfig::id),
                                  platform::json::Property("health", &Corvel::Shared::EnemyConfig::health),
                                  platform::json::Property("damage", &Corvel::Shared::EnemyConfig::damage));
}
