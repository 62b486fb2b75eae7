#pragma once

// Raised by the backend gateway's Set of a record whose key is already waiting for upload: each
// record may be changed once between two saves. The message names the key:
// "This key LevelProgressHolder is already dirty".

#include <stdexcept>
#include <string>

namespace Corvel::App::Services::Server::Gateway {

class AlreadyDirtyException : public std::logic_error {
public:
    explicit AlreadyDirtyException(const std::string& key)
        : std::logic_error("This key " + key + " is already dirty") {}
};

}  // namespace Corvel::App::Services::Server::Gateway
