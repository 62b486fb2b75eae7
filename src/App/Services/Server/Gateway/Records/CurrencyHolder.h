/*
 * Wraps a list of CurrencyData in one record and describes it to the JSON layer as an object with
 * a single member.
 */
#pragma once

// The balances as one record under the key "CurrencyHolder" of the unbound CurrencyGateway.

#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "App/Services/Server/Gateway/Records/CurrencyData.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class CurrencyHolder final : public IDataTransferObject {
public:
    std::vector<CurrencyData> CurrencyDatas;

    CurrencyHolder() = default;
    // Explicit, so a bare vector never converts silently into a record; the list is taken by value
    // and moved in.
    explicit CurrencyHolder(std::vector<CurrencyData> currencyDatas)
        : CurrencyDatas(std::move(currencyDatas)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::CurrencyHolder>() {
    using R = Corvel::App::Services::Server::Gateway::CurrencyHolder;
    // The quoted member name is separate from the C++ field, so renaming the field alone leaves
    // the described name unchanged.
    return platform::json::Record("CurrencyHolder",
                                  platform::json::ReadOnlyProperty("CurrencyDatas", &R::CurrencyDatas))
        .BuiltByConstructor();
}
