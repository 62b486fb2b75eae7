#pragma once

// The backend client's settings that a login request names: the backend title id (the title's
// "C0RVE1" in content/backend/title.json). A configured instance handed to the container.

#include <string>

namespace Corvel::App::Services::Server::Playfab {

struct PlayFabSettings {
    std::string TitleId;
};

}  // namespace Corvel::App::Services::Server::Playfab
