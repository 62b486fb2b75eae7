/*
 * Replaces the whole key table with a single entry, which ties the CurrencyHolder record to its
 * storage key.
 */
#include "App/Services/Server/Gateway/CurrencyGateway.h"

#include "App/Services/Server/Gateway/Records/CurrencyHolder.h"

namespace Corvel::App::Services::Server::Gateway {

void CurrencyGateway::InitializeType(KeyTable& typeToKey) {
    typeToKey = {KeyOf<CurrencyHolder>("CurrencyHolder")};
}

}  // namespace Corvel::App::Services::Server::Gateway
