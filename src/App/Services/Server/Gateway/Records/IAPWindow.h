#pragma once

// A title-data record (TitleDataGateway, key "IAPWindow"), read strictly with the runtime JSON reader:
// names matched exactly, numbers unquoted. Built empty and filled member by member; a member the
// text lacks keeps 0 or stays absent.
// Window: the weights of the weapon promotion windows.

#include <optional>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class IAPWindow final : public IDataTransferObject {
public:
    std::optional<std::vector<int>> Window;

    IAPWindow() = default;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::IAPWindow>() {
    using R = Corvel::App::Services::Server::Gateway::IAPWindow;
    return platform::json::Record("IAPWindow", platform::json::Property("Window", &R::Window));
}
