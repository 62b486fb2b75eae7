#pragma once

// The names of the scenes: which one is active, and one spelling for each, so that two names can
// be compared.

#include <string>
#include <string_view>

namespace Corvel::Domain::Services::Host {

class ISceneNames {
public:
    virtual ~ISceneNames() = default;

    virtual std::string ActiveSceneName() const = 0;
    // The name the scene is registered under (the same for every spelling of one scene).
    virtual std::string CanonicalName(std::string_view name) const = 0;
};

}  // namespace Corvel::Domain::Services::Host
