#pragma once

// One world of the level catalogue: its shown name and its levels in play order.

#include <string>
#include <vector>

#include "App/Services/Levels/LevelProperties.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Levels {

class WorldProperties {
public:
    static constexpr const char* MenuName = "Brellin/Game/World";
    static constexpr const char* FileName = "WorldData";

    std::string _worldName;
    std::vector<LevelProperties> levels;
    int worldNumber = 0;  // no reader
};

}  // namespace Corvel::App::Services::Levels

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Levels::WorldProperties>() {
    using W = Corvel::App::Services::Levels::WorldProperties;
    return platform::json::Record("WorldProperties", platform::json::Field("_worldName", &W::_worldName),
                                  platform::json::Field("levels", &W::levels),
                                  platform::json::Field("worldNumber", &W::worldNumber));
}
