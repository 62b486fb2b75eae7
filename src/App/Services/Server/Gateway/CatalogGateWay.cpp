/*
 * Reads a catalogue from the backend, parses its items with the caller's reader and stores the
 * finished list by id for later synchronous lookups. PreLoadCatalog must complete for an id before
 * GetItems can answer it.
 */
#include "App/Services/Server/Gateway/CatalogGateWay.h"

#include <utility>

#include "App/Services/Server/Gateway/ItemMapper.h"
#include "Shared/Exceptions.h"

namespace Corvel::App::Services::Server::Gateway {

namespace be = platform::backend;

const std::vector<CatalogItemData>& CatalogGateWay::GetItems(std::string_view cid) const {
    const auto found = _items.find(cid);
    if (found == _items.end()) throw Shared::KeyNotFoundException(std::string(cid));
    return found->second;
}

platform::async::Task<> CatalogGateWay::PreLoadCatalog(std::string cid, CustomDataReader reader) {
    platform::async::Task<SystemUtilities::Optional<std::vector<be::CatalogItem>>> read =
        _catalogService.GetItems(cid);
    const auto items = co_await std::move(read);
    if (!items.IsPresent()) throw CatalogUnavailable();
    std::vector<CatalogItemData> parsed;
    parsed.reserve(items.Get().size());
    for (const auto& item : items.Get())
        parsed.push_back(ItemMapper::ParseCatalogItem(item, reader));
    // The list is stored only once fully parsed, so an item that throws leaves no partial
    // catalogue. For a known id, emplace inserts nothing and returns false.
    if (!_items.emplace(cid, std::move(parsed)).second) throw Shared::ArgumentException::DuplicateKey(cid);
}

}  // namespace Corvel::App::Services::Server::Gateway
