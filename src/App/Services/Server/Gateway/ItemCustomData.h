#pragma once

// The custom data of one catalogue weapon: {"attributes":{"damage":..,"accuracy":..,...}}, read with
// the public-fields (engine) JSON reader. `attributes` is the public field; Attributes() reads it.

#include "Shared/ItemAttributes.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class ItemCustomData {
public:
    Shared::ItemAttributes attributes;

    const Shared::ItemAttributes& Attributes() const { return attributes; }
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::ItemCustomData>() {
    using R = Corvel::App::Services::Server::Gateway::ItemCustomData;
    return platform::json::Record("ItemCustomData", platform::json::Field("attributes", &R::attributes),
                                  platform::json::ReadOnlyProperty("Attributes", &R::attributes));
}
