#pragma once

// Raised by a backend gateway's preload when the backend read failed: "Error initializing gateway
// data". The start-up treats it as a failed preload.

#include <stdexcept>

namespace Corvel::App::Services::Server::Gateway {

class GatewayInitializationException : public std::runtime_error {
public:
    GatewayInitializationException() : std::runtime_error("Error initializing gateway data") {}
};

}  // namespace Corvel::App::Services::Server::Gateway
