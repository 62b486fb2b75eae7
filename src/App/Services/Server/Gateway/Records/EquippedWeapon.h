#pragma once

// A preference record (LocalConfigurationGateway, key "EquippedWeapon"), stored in the extended JSON
// form, e.g. {"Slots":["GunGlock","AK47"]}. Built whole by its constructor; members read-only.
// Slots: one weapon id per inventory slot, in slot order.

#include <string>
#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class EquippedWeapon final : public IDataTransferObject {
public:
    std::vector<std::string> Slots;

    EquippedWeapon() = default;
    explicit EquippedWeapon(std::vector<std::string> slots) : Slots(std::move(slots)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::EquippedWeapon>() {
    using R = Corvel::App::Services::Server::Gateway::EquippedWeapon;
    return platform::json::Record("EquippedWeapon", platform::json::ReadOnlyProperty("Slots", &R::Slots))
        .BuiltByConstructor();
}
